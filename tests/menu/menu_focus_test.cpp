// Keyboard and controller focus over the real menu: arrows move it, Enter presses, Escape goes back,
// a modal panel keeps it.
#include "menu_fixture.h"

#include "menu/menu_focus.h"

namespace {

using menu_test::MenuFixture;

class Focus : public MenuFixture {
protected:
  MenuFocus& focus() { return *scene().Find(names::Canvas)->GetComponent<MenuFocus>(); }
  // One press takes two frames, key down and key up, so that repeated calls arrive as separate
  // presses and not as one held key.
  void Key(rl::Key k) {
    rl::Input::QueueKey(k, true);
    Frames(1);
    rl::Input::QueueKey(k, false);
    Frames(1);
  }
  // An empty string means that nothing has the focus, as before the first key press.
  std::string Focused() { return focus().focused() ? focus().focused()->gameObject().name() : ""; }
};

TEST_F(Focus, ArrowsWalkTheNavigationBarAndEnterPresses) {
  Returning();
  Mainmenu& m = OpenReady();
  Key(rl::Key::Down);
  ASSERT_FALSE(Focused().empty()) << "the first key press brings the focus up";
  // The counts are generous rather than exact: they hold wherever the focus starts, as long as it
  // stops at the bar and at the bar's left end.
  for (int i = 0; i < 6; ++i) Key(rl::Key::Down); // down to the bar
  for (int i = 0; i < 6; ++i) Key(rl::Key::Left); // to its left end
  EXPECT_EQ(Focused(), "VehiclesButton");
  Key(rl::Key::Right);
  EXPECT_EQ(Focused(), "DriversButton");
  Key(rl::Key::Return);
  EXPECT_TRUE(Active(m.karakter_panel));
  EXPECT_FALSE(Active(m.VehiclesPanel));
  Key(rl::Key::Escape);
  EXPECT_TRUE(Active(m.VehiclesPanel)) << "back to the vehicles";
}

TEST_F(Focus, AModalPanelHoldsTheFocusAndEscapeClosesIt) {
  Returning(100000);
  Mainmenu& m = OpenReady();
  // With 100,000 coins the upgrade is affordable, so the purchase question opens and not the
  // pop-up for missing coins.
  m.Upgrade_panel_ac(1);
  ASSERT_TRUE(Active(m.Satin_al_emin));
  // The focus is checked after each press, so a step that leaves the panel is caught even if the
  // next one would return to it.
  for (const rl::Key k : {rl::Key::Down, rl::Key::Left, rl::Key::Right, rl::Key::Up, rl::Key::Right}) {
    Key(k);
    ASSERT_NE(focus().focused(), nullptr);
    EXPECT_TRUE(focus().focused()->transform().IsChildOf(m.Satin_al_emin->transform())) << Focused();
  }
  Key(rl::Key::Escape);
  EXPECT_FALSE(Active(m.Satin_al_emin));
  EXPECT_FALSE(prefs::Current()->HasKey("Upg10")) << "back cancels, it does not buy";
}

TEST_F(Focus, TheControllerStickStepsOncePerPush) {
  Returning();
  OpenReady();
  rl::Input::SetPadConnected(true);
  Key(rl::Key::Down);
  for (int i = 0; i < 6; ++i) Key(rl::Key::Down);
  for (int i = 0; i < 6; ++i) Key(rl::Key::Left);
  ASSERT_EQ(Focused(), "VehiclesButton");
  rl::Input::SetPadAxis(rl::PadAxis::LeftX, 1);
  // Holding the stick over counts as a single push. It has to be seen back at 0 for a frame before
  // the next push moves the focus on, here from DriversButton to TuneButton.
  Frames(5); // held: one step
  EXPECT_EQ(Focused(), "DriversButton");
  rl::Input::SetPadAxis(rl::PadAxis::LeftX, 0);
  Frames(1);
  rl::Input::SetPadAxis(rl::PadAxis::LeftX, 1);
  Frames(1);
  EXPECT_EQ(Focused(), "TuneButton");
  rl::Input::SetPadAxis(rl::PadAxis::LeftX, 0);
}

} // namespace
