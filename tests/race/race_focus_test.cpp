// A race the player walks away from (window unfocused or minimised) pauses, with nothing left held.
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceFocus = RaceFixture;

TEST_F(RaceFocus, LosingTheWindowPausesARunningRaceAndLetsGoOfTheGas) {
  oyunici& r = Load(1);
  Go();
  rl::Input::QueueKey(rl::Key::Right, true);
  Frames(2);
  ASSERT_TRUE(vehicle().gas);

  rl::Engine& engine = *engine_;
  // Assigning onInput replaces the hook that Load installed, so BeginFrame has to be called again
  // here. Focus is lost from inside a running frame, and reported lost again on the second one.
  engine_->onInput = [&engine] {
    rl::Input::BeginFrame();
    engine.SetApplicationFocus(false);
  };
  Frames(2);
  EXPECT_TRUE(r.pause_panel->activeInHierarchy()) << "the pause panel, as Escape would open it";
  EXPECT_FALSE(vehicle().gas);
  EXPECT_LT(rl::Time::timeScale(), 0.01f);

  // Replaced before the next frame runs; otherwise the old hook would take the focus away again.
  engine_->onInput = [&engine] {
    rl::Input::BeginFrame();
    engine.SetApplicationFocus(true);
  };
  Frames(2);
  EXPECT_TRUE(r.pause_panel->activeInHierarchy()) << "coming back leaves the choice to resume to the player";
}

TEST_F(RaceFocus, LosingTheWindowBeforeGoPausesNothing) {
  oyunici& r = Load(1);
  rl::Engine& engine = *engine_;
  // Load has run a single frame and Go is not called, so the race has not started when the focus
  // goes.
  engine_->onInput = [&engine] {
    rl::Input::BeginFrame();
    engine.SetApplicationFocus(false);
  };
  Frames(2);
  EXPECT_FALSE(r.pause_panel->activeInHierarchy());
}

} // namespace
} // namespace race_test
