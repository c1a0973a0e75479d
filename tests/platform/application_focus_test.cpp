// Losing the window lets go of everything held and tells the scene once, inside a frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace {

class FocusEar final : public rl::Component {
  RL_COMPONENT(FocusEar)
public:
  std::vector<int> heard;
  bool heldWhenTold = false;
  // The key is sampled inside the handler because a look after the frame could not tell whether
  // input was released before or after the call.
  void OnApplicationFocus(int focused) {
    heard.push_back(focused);
    heldWhenTold = rl::Input::GetKey(rl::Key::Right);
  }
  static void Bind(rl::Binder<FocusEar>& b) { b.handler("OnApplicationFocus", &FocusEar::OnApplicationFocus); }
};

class ApplicationFocus : public ::testing::Test {
protected:
  rl::Engine engine;
  // Built from the engine, so it has to stay declared after it.
  rl::Scene& scene = engine.NewEmptyScene();
};

TEST_F(ApplicationFocus, ALossReleasesHeldInputAndEveryObjectHearsEachChangeOnce) {
  rl::GameObject& root = scene.CreateObject("Root");
  rl::GameObject& child = scene.CreateObject("Child", &root.transform());
  auto& rootEar = root.AddComponent<FocusEar>();
  auto& childEar = child.AddComponent<FocusEar>();
  rl::Input::SetKey(rl::Key::Right, true);
  rl::Input::SetPointer({100, 100}, true);
  // An ordinary frame keeps the key held, so its release below can only come from the loss of
  // focus.
  engine.Frame(0.01f);
  ASSERT_TRUE(rl::Input::GetKey(rl::Key::Right));

  // The hook runs within Frame, so the change arrives in the middle of a frame rather than between
  // two.
  engine.onInput = [&] { engine.SetApplicationFocus(false); };
  engine.Frame(0.01f);
  engine.onInput = [&] { engine.SetApplicationFocus(false); }; // a repeat is not news
  engine.Frame(0.01f);
  EXPECT_FALSE(rl::Input::GetKey(rl::Key::Right));
  EXPECT_FALSE(rl::Input::GetMouseButton(0));
  // Two losses were reported, yet one 0 is heard by parent and child alike.
  EXPECT_EQ(rootEar.heard, std::vector<int>{0});
  EXPECT_EQ(childEar.heard, std::vector<int>{0});
  EXPECT_FALSE(rootEar.heldWhenTold) << "held input is let go before the scene hears of the loss";

  // Gaining focus is a real change again and adds a single 1 to the list.
  engine.onInput = [&] { engine.SetApplicationFocus(true); };
  engine.Frame(0.01f);
  EXPECT_EQ(childEar.heard, (std::vector<int>{0, 1}));
}

} // namespace
