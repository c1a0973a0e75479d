// A seeded random-input run through the real event path: random clicks (on buttons and anywhere),
// pointer drags, key presses and holds, and scene switches asked for from inside the frame, across every
// registered scene. Nothing may crash, and the engine must stay consistent after every frame.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/real_window.h"
#include "platform/dispatch.h"
#include "platform/time.h"

namespace {

using app_test::RealWindow;

constexpr int kFramesPerSeed = 3000;
// Drawing is the costly part: a small window, drawn often enough to catch what the renderer reads.
constexpr glm::ivec2 kWindow{640, 360};
constexpr int kRenderEvery = 30;

/// What a player's hands are doing across frames.
struct Hands {
  SDL_Keycode heldKey = SDLK_UNKNOWN;
  int keyFramesLeft = 0;
  bool dragging = false;
  glm::vec2 dragAt{0.0f};
  int dragFramesLeft = 0;
};

class RandomInput : public ::testing::TestWithParam<unsigned> {
protected:
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Draw(100) < percent; }
  glm::vec2 AnyPoint() {
    const glm::vec2 size = rl::Canvas::canvasSize();
    return {std::uniform_real_distribution<float>(0, size.x)(rng_),
            std::uniform_real_distribution<float>(0, size.y)(rng_)};
  }

  void Act(RealWindow& w) {
    rl::Scene& s = *w.engine.activeScene();
    if (Chance(4)) {
      std::vector<rl::Button*> buttons = s.FindObjectsOfType<rl::Button>();
      if (!buttons.empty())
        RealWindow::PushClick(buttons[static_cast<size_t>(Draw(static_cast<int>(buttons.size())))]->gameObject());
    }
    if (Chance(3)) {
      const glm::vec2 at = AnyPoint();
      RealWindow::PushMouseButton(at, true);
      RealWindow::PushMouseButton(at, false);
    }
    Keys(s.name());
    Drag();
  }

  void Keys(const std::string& scene) {
    static const SDL_Keycode kKeys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE,
                                        SDLK_a,    SDLK_d,     SDLK_s,  SDLK_w,    SDLK_y,     SDLK_m};
    if (hands_.heldKey != SDLK_UNKNOWN && --hands_.keyFramesLeft <= 0) {
      RealWindow::PushKey(hands_.heldKey, false);
      hands_.heldKey = SDLK_UNKNOWN;
    }
    if (hands_.heldKey != SDLK_UNKNOWN || !Chance(5)) return;
    const SDL_Keycode k = kKeys[Draw(std::size(kKeys))];
    RealWindow::PushKey(k, true);
    hands_.heldKey = k;
    hands_.keyFramesLeft = 1 + Draw(90);
  }

  void Drag() {
    if (hands_.dragging) {
      hands_.dragAt += glm::vec2(static_cast<float>(Draw(41) - 20), static_cast<float>(Draw(21) - 10));
      RealWindow::PushMouseMotion(hands_.dragAt, true);
      if (--hands_.dragFramesLeft <= 0) {
        RealWindow::PushMouseButton(hands_.dragAt, false);
        hands_.dragging = false;
      }
      return;
    }
    if (!Chance(2)) return;
    hands_.dragging = true;
    hands_.dragAt = AnyPoint();
    hands_.dragFramesLeft = 5 + Draw(40);
    RealWindow::PushMouseMotion(hands_.dragAt, false);
    RealWindow::PushMouseButton(hands_.dragAt, true);
  }

  /// Every object reachable from the roots once, linked both ways, in the active scene.
  static void ExpectConsistent(const rl::Engine& engine, int frame) {
    ASSERT_NE(engine.activeScene(), nullptr);
    ASSERT_FALSE(engine.inFrame());
    ASSERT_EQ(rl::DispatchScope::depth(), 0);
    const rl::Scene& s = *engine.activeScene();
    size_t seen = 0;
    std::vector<rl::GameObject*> open = s.roots();
    while (!open.empty()) {
      rl::GameObject* o = open.back();
      open.pop_back();
      ++seen;
      ASSERT_EQ(&o->scene(), &s) << o->path() << " at frame " << frame;
      for (const auto& c : o->components()) ASSERT_EQ(&c->gameObject(), o) << o->path();
      for (rl::Transform* child : o->transform().children()) {
        ASSERT_EQ(child->parent(), &o->transform()) << child->gameObject().path();
        open.push_back(&child->gameObject());
      }
    }
    ASSERT_EQ(seen, s.objectCount()) << "objects outside the tree at frame " << frame;
  }

  std::mt19937 rng_{GetParam()};
  Hands hands_;
};

TEST_P(RandomInput, EveryScenePlayedByRandomHandsStaysWhole) {
  RealWindow w(GetParam(), kWindow);
  ASSERT_TRUE(w.display);
  const std::vector<std::string> scenes = w.engine.sceneNames();
  ASSERT_FALSE(scenes.empty());
  ASSERT_TRUE(w.engine.LoadSceneNow(scenes.front()));
  const auto pump = w.engine.onInput;
  int switches = 0;
  std::shared_ptr<rl::AsyncLoad> loading;
  w.engine.onInput = [&] {
    pump();
    // Scene switches asked for inside the frame, as a button's handler would: by build number where the
    // scene has one, else by name, now and then built across frames and held for a while.
    if (loading && !loading->allowSceneActivation && Chance(5)) loading->allowSceneActivation = true;
    if (!Chance(1)) return;
    const std::string& name = scenes[static_cast<size_t>(Draw(static_cast<int>(scenes.size())))];
    const int number = w.engine.FindScene(name);
    if (Chance(25)) {
      loading = w.engine.LoadSceneAsync(name);
      loading->allowSceneActivation = Chance(50);
    } else if (number >= 0 && Chance(50)) {
      w.engine.LoadScene(number);
    } else {
      w.engine.LoadScene(name);
    }
    ++switches;
  };
  const auto render = w.engine.onRender;
  std::vector<std::string> visited;
  rl::Ref<rl::GameObject> oldRoot;
  const rl::Scene* last = nullptr;
  for (int frame = 0; frame < kFramesPerSeed; ++frame) {
    Act(w);
    w.engine.onRender = frame % kRenderEvery == 0 ? render : nullptr;
    const int64_t before = rl::Time::frameCount();
    w.engine.Frame(app_test::kFrame);
    w.display->UpdateAudio(*w.engine.activeScene());
    ASSERT_EQ(rl::Time::frameCount(), before + 1);
    ASSERT_NO_FATAL_FAILURE(ExpectConsistent(w.engine, frame));
    rl::Scene* now = w.engine.activeScene();
    if (now != last) {
      // What the old scene held is gone, or was kept and moved into the new one.
      if (rl::GameObject* o = oldRoot.get()) {
        ASSERT_EQ(&o->scene(), now) << o->name();
      }
      if (std::find(visited.begin(), visited.end(), now->name()) == visited.end()) visited.push_back(now->name());
      last = now;
    }
    const std::vector<rl::GameObject*> roots = now->roots();
    oldRoot = roots.empty() ? nullptr : roots[static_cast<size_t>(Draw(static_cast<int>(roots.size())))];
  }
  EXPECT_GT(switches, 10);
  EXPECT_GE(visited.size(), scenes.size() / 2) << "the run should see most scenes";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1u, 2u, 3u));

} // namespace
