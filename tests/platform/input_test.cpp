// Keyboard, pointer and controller state, and input queued between frames by automation.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input.h"

namespace {

// Exercises the static Input state directly, with BeginFrame standing in for the start of a frame
// and setters for device events. Press, release and movement readings last until the next
// BeginFrame, while held state carries over. Queued events wait for that same call before they
// show. Because the state is shared by the whole process, it is reset on both sides of every test.
class InputTest : public ::testing::Test {
protected:
  void SetUp() override { rl::Input::Reset(); }
  void TearDown() override { rl::Input::Reset(); }
};

TEST_F(InputTest, KeyNames) {
  const struct {
    const char* name;
    rl::Key key;
  } cases[] = {{"left", rl::Key::Left},   {"right", rl::Key::Right},   {"up", rl::Key::Up},   {"down", rl::Key::Down},
               {"space", rl::Key::Space}, {"escape", rl::Key::Escape}, {"a", rl::Key::A},     {"z", rl::Key::Z},
               {"M", rl::Key::M},         {"return", rl::Key::Return}, {"f1", rl::Key::None}, {"", rl::Key::None}};
  // Letters resolve in either case, as "a" and "M" show, while an unknown name and the empty name
  // both give Key::None.
  for (const auto& c : cases) EXPECT_EQ(rl::KeyFromName(c.name), c.key) << c.name;
}

TEST_F(InputTest, EdgesLastOneFrameAndHeldStays) {
  using rl::Input;
  Input::BeginFrame();
  Input::SetKey(rl::Key::Space, true);
  Input::SetKey(rl::Key::Space, true); // key repeat is no new press
  EXPECT_TRUE(Input::GetKeyDown(rl::Key::Space));
  EXPECT_TRUE(Input::GetKey(rl::Key::Space));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(rl::Key::Space));
  EXPECT_TRUE(Input::GetKey(rl::Key::Space));
  // The release is visible at once, in the middle of the frame, and its edge is cleared by the
  // next BeginFrame just as the press edge was.
  Input::SetKey(rl::Key::Space, false);
  EXPECT_TRUE(Input::GetKeyUp(rl::Key::Space));
  EXPECT_FALSE(Input::GetKey(rl::Key::Space));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(rl::Key::Space));
  EXPECT_FALSE(Input::GetKey(rl::Key::None));
}

TEST_F(InputTest, PointerAndMouseXAxis) {
  using rl::Input;
  Input::BeginFrame();
  Input::SetPointer({100, 200}, true); // a touch lands: no movement
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  Input::BeginFrame();
  Input::SetPointer({130, 200}, true);
  // Movement adds up over the samples of one frame: x goes 30 and then 20 for 50, and y goes from
  // 200 to 190, so Mouse Y reads -10 / 10 = -1.
  Input::SetPointer({150, 190}, true);
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5); // 50 reference pixels this frame, in tenths
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
  // The pointer is still down and has not moved since, so only the movement is cleared here.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  Input::SetPointer({150, 190}, false);
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_FALSE(Input::GetMouseButton(1)) << "only the primary pointer";
}

TEST_F(InputTest, QueuedInputLandsInTheNextFrameWhole) {
  using rl::Input;
  Input::QueueKey(rl::Key::Left, true);
  Input::QueuePointer({10, 10}, true);
  // The move is relative to the queued position: 10 - 20 leaves x at -10. Only the move counts as
  // motion, so the axis reads -20 / 10 = -2 and the press adds nothing.
  Input::QueuePointerMove({-20, 0});
  EXPECT_FALSE(Input::GetKey(rl::Key::Left));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(rl::Key::Left));
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -2);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(-10, 10));
  // The queue was used up by the previous BeginFrame, so Left stays held without a second press
  // edge.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKey(rl::Key::Left));
  EXPECT_FALSE(Input::GetKeyDown(rl::Key::Left));
}

TEST_F(InputTest, ControllerReadsOnlyWhileConnected) {
  using rl::Input;
  Input::SetPadAxis(rl::PadAxis::LeftX, 0.5f);
  EXPECT_EQ(Input::GetPadAxis(rl::PadAxis::LeftX), 0) << "no controller yet";
  Input::SetPadConnected(true);
  // Out-of-range values are clamped, not refused: the stick's 2 reads as 1, and the trigger's -1
  // reads as 0.
  Input::SetPadAxis(rl::PadAxis::LeftX, 2);
  Input::SetPadAxis(rl::PadAxis::RightTrigger, -1);
  Input::SetPadButton(rl::PadButton::A, true);
  EXPECT_EQ(Input::GetPadAxis(rl::PadAxis::LeftX), 1);
  EXPECT_EQ(Input::GetPadAxis(rl::PadAxis::RightTrigger), 0) << "triggers run 0 to 1";
  EXPECT_TRUE(Input::GetPadButtonDown(rl::PadButton::A));
  // The named axis takes its value from the left stick, after clamping.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetPadButton(rl::PadButton::A));
  EXPECT_FALSE(Input::GetPadButtonDown(rl::PadButton::A));
  // Disconnecting forgets the held button, and the reconnect below shows that it is dropped and
  // not merely hidden.
  Input::SetPadConnected(false);
  EXPECT_FALSE(Input::controllerConnected());
  EXPECT_FALSE(Input::GetPadButton(rl::PadButton::A));
  Input::SetPadConnected(true);
  EXPECT_FALSE(Input::GetPadButton(rl::PadButton::A)) << "a reconnected pad starts released";
}

TEST_F(InputTest, ANewEngineStartsWithNothingHeldOrQueued) {
  using rl::Input;
  Input::SetKey(rl::Key::Space, true);
  Input::SetPointer({5, 5}, true);
  Input::SetPadConnected(true);
  Input::QueueKey(rl::Key::Left, true);
  // Constructing the engine is what clears the state. The queue has to go too, or the BeginFrame
  // below would press Left.
  rl::Engine engine;
  EXPECT_FALSE(Input::GetKey(rl::Key::Space));
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_FALSE(Input::controllerConnected());
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(rl::Key::Left)) << "what the last run queued is dropped";
}

} // namespace
