// The start scene in two steps: the backdrop (camera and a sunset ridge) and the menu on its canvas.
#include "content/menu/start_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/ui_kit.h"
#include "content/menu/start_menu.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

using kit::Label;

// Needs nothing but the scene. The camera stands at z -20 and the ridge at z 10, so the hills lie
// 30 units away from it.
void BuildBackdrop(rl::Scene& s) {
  rl::GameObject& cam = s.CreateObject(names::MainCamera);
  cam.SetTag(tags::MainCamera);
  cam.transform().SetPosition({0, 4, -20});
  auto& camera = cam.AddComponent<rl::Camera>();
  camera.backgroundColor = {0.98f, 0.72f, 0.42f, 1};

  // A sunset ridge behind the menu.
  rl::GameObject& hills = s.CreateObject("Hills");
  auto& hill = hills.AddComponent<rl::ShapeRenderer>();
  // The polygon begins and ends on corners at y -20, so the hill is filled far below its crest.
  // Between them go 61 crest points, 2 units apart; at i = 30, x is 0 and the height is 0.8 *
  // sin(1), about 0.67. The two waves together stay within 2.3 of zero.
  std::vector<glm::vec2> pts = {{-60, -20}};
  for (int i = 0; i <= 60; ++i) {
    const float x = -60 + i * 2.0f;
    pts.push_back({x, 1.5f * std::sin(x * 0.21f) + 0.8f * std::sin(x * 0.53f + 1)});
  }
  pts.push_back({60, -20});
  hill.SetPolygon(pts);
  hill.color = {0.33f, 0.22f, 0.30f, 1};
  hills.transform().SetPosition({0, 0, 10});
}

// Anchors a button to the middle of its parent and sends its click to `menu`. The handler travels
// as a string, so the names given below have to stay in step with the StartMenu methods they name.
void MenuButton(rl::Scene& s, rl::Transform* parent, rl::GameObject& menu, const std::string& name,
                const std::string& text, glm::vec2 pos, glm::vec2 size, const char* handler, rl::MessageArg arg,
                rl::Color color) {
  kit::Button(s, parent, name, text, {0.5f, 0.5f}, pos, size, menu, handler, std::move(arg), color);
}

void BuildMenu(rl::Scene& s) {
  rl::GameObject& canvas = s.CreateObject(names::Canvas);
  canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
  canvas.AddComponent<rl::Canvas>();
  // StartMenu sits on the canvas object itself, which is why the buttons pass `canvas` as their
  // target. Its three text pointers start null and are filled below as the labels are made.
  auto& menu = canvas.AddComponent<StartMenu>();
  rl::Transform* root = &canvas.transform();

  Label(s, root, "Title", "RIDGELINE", 84, {0.5f, 1}, {0, -110}, {900, 110});
  menu.balanceText = &Label(s, root, "Balance", "", 26, {1, 1}, {-170, -40}, {300, 40});

  const rl::Color blue{0.16f, 0.42f, 0.78f, 1};
  const rl::Color green{0.18f, 0.62f, 0.30f, 1};
  const rl::Color grey{0.22f, 0.22f, 0.26f, 0.9f};
  MenuButton(s, root, canvas, "ModeButton", "MODE", {-300, 110}, {240, 70}, "NextMode", {}, blue);
  menu.modeText = &Label(s, root, "ModeText", "", 30, {0.5f, 0.5f}, {60, 110}, {420, 70});
  MenuButton(s, root, canvas, "PrevVehicle", "<", {-300, 20}, {110, 70}, "PreviousVehicle", {}, grey);
  menu.vehicleText = &Label(s, root, "VehicleText", "", 30, {0.5f, 0.5f}, {60, 20}, {420, 70});
  MenuButton(s, root, canvas, "NextVehicle", ">", {-170, 20}, {110, 70}, "NextVehicle", {}, grey);

  const char* stages[5] = {"VILLAGE", "DESERT", "HILLS", "SNOW", "CITY"};
  for (int i = 0; i < 5; ++i) {
    // Centres run from -440 to 440 in steps of 220, which leaves 20 between buttons 200 wide.
    // PlayStage gets i + 1, so the order of the names decides the stage number: DESERT, at index
    // 1, sends 2.
    MenuButton(s, root, canvas, "Stage" + std::to_string(i + 1), stages[i], {-440 + i * 220.0f, -120}, {200, 90},
               "PlayStage", i + 1, green);
  }
  MenuButton(s, root, canvas, "TutorialButton", "TUTORIAL", {0, -240}, {260, 70}, "PlayTutorial", {}, blue);
}

} // namespace

SceneSteps StartSceneSteps() { return {{"backdrop", BuildBackdrop}, {"menu", BuildMenu}}; }

void BuildStartScene(rl::Scene& scene) { RunSteps(scene, StartSceneSteps()); }
