// The menu camera on a small fixture scene: rest, glide out while held, glide back faster, freeze while
// the stage panel is open, always looking at the stand.
#include <gtest/gtest.h>

#include <memory>

#include "camera/smooth_camera_menu.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace {

class MenuCamera : public ::testing::Test {
protected:
  void SetUp() override {
    // Input state is static and outlives the engine, so it is cleared before and after each test.
    // Otherwise a pointer left held by one test would start the next.
    rl::Input::Reset();
    engine = std::make_unique<rl::Engine>();
    // Ties the input frame to the engine's frame, so that a queued pointer is taken up when
    // Frames() runs.
    engine->onInput = [] { rl::Input::BeginFrame(); };
    rl::Scene& s = engine->NewEmptyScene();
    rl::GameObject& rest = s.CreateObject("Rest");
    rest.transform().SetPosition({0, 2, -10});
    rl::GameObject& near = s.CreateObject("Near");
    near.transform().SetPosition({4, 1, -6});
    rl::GameObject& stand = s.CreateObject("Stand");
    stand.transform().SetPosition({0, 1, 0});
    panel = &s.CreateObject("StagePanel");
    panel->SetActive(false);
    rl::GameObject& cam = s.CreateObject("Main Camera");
    // Far from both waypoints, so being at rest after one frame shows that the camera was placed
    // there and did not glide.
    cam.transform().SetPosition({30, 30, 30});
    glide = &cam.AddComponent<SmoothCameraMenu>();
    // Index 0 is the rest position; index 1, chosen on the next line, is where the camera goes
    // while the pointer is held.
    glide->cameraWaypoints = {&rest, &near};
    glide->cameraPositionIdicator = 1;
    glide->lerpSpeed = 1;
    glide->spawnPos = &stand;
    glide->_stagePanel = panel;
    // Comes last, so the scene wakes with the camera's references already filled in.
    s.Awaken();
  }
  void TearDown() override { rl::Input::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60);
  }
  glm::vec3 At() const { return glide->transform().position(); }
  float ToNear() const { return glm::distance(At(), glm::vec3(4, 1, -6)); }
  float ToRest() const { return glm::distance(At(), glm::vec3(0, 2, -10)); }

  std::unique_ptr<rl::Engine> engine;
  // Plain pointers into the scene, which the engine holds; they are good only while `engine`
  // lives.
  SmoothCameraMenu* glide = nullptr;
  rl::GameObject* panel = nullptr;
};

TEST_F(MenuCamera, StartsAtRestGlidesOutWhileHeldAndBackFaster) {
  Frames(1);
  EXPECT_LT(ToRest(), 0.01f);
  const glm::vec3 look = glm::normalize(glm::vec3(0, 1, 0) - At());
  EXPECT_GT(glm::dot(glide->transform().forward(), look), 0.999f) << "looks at the stand";

  rl::Input::QueuePointer({100, 100}, true);
  Frames(30);
  const float out = ToNear();
  EXPECT_LT(out, glm::distance(glm::vec3(0, 2, -10), glm::vec3(4, 1, -6)));
  EXPECT_GT(out, 0.1f);
  // Distance covered in 30 frames: the full path, about 5.74, less what remains.
  const float outStep = glm::distance(glm::vec3(0, 2, -10), glm::vec3(4, 1, -6)) - out;
  // Ten more seconds bring the camera to the near point, so the way back starts from the full
  // distance and its 30 frames compare fairly.
  Frames(600);
  EXPECT_LT(ToNear(), 0.01f);

  rl::Input::QueuePointer({100, 100}, false);
  Frames(30);
  const float backStep = glm::distance(glm::vec3(0, 2, -10), glm::vec3(4, 1, -6)) - ToRest();
  EXPECT_GT(backStep, outStep) << "back (+0.3) is quicker than out (+0.07)";
  EXPECT_GT(glm::dot(glide->transform().forward(), glm::normalize(glm::vec3(0, 1, 0) - At())), 0.999f);
}

TEST_F(MenuCamera, TheOpenStagePanelFreezesTheCameraAndClosingItResumes) {
  Frames(1);
  panel->SetActive(true);
  rl::Input::QueuePointer({100, 100}, true);
  Frames(60);
  EXPECT_LT(ToRest(), 0.01f) << "held, but frozen";
  panel->SetActive(false);
  // The pointer was not released, so the glide resumes without a new press.
  Frames(30);
  EXPECT_GT(ToRest(), 0.1f);
}

} // namespace
