// The tune panel: buying levels after the confirmation, fitting them down and up again for free, the bars
// and the prices.
#include "menu_fixture.h"

namespace {

using menu_test::MenuFixture;

// The keys read here join a name, the track (1 to 4) and the vehicle index, so Upg10 is track 1 on
// vehicle 0 and Upg11 the same track on vehicle 1. Upg holds the level bought and CurrentUpg the
// level fitted, which may be lower.
class Upgrades : public MenuFixture {
protected:
  /// Part `part` of bar cell `cell` of track `track` is shown.
  bool Part(int track, int cell, int part) {
    // Tracks count from 1 but cells and parts from 0. A fitted level k shows part 1 of cell k-1
    // and part 0 of cell k, so level 1 lights (0, 1) and (1, 0).
    rl::GameObject* rows[4] = {menu().Upg1, menu().Upg2, menu().Upg3, menu().Upg4};
    rl::Transform* cells = rows[track - 1]->transform().GetChild(1);
    return cells->GetChild(cell)->GetChild(part)->gameObject().activeSelf();
  }
  // The index is the level already owned: Price(0) buys level 1 and Price(1) buys level 2, for
  // vehicle 0.
  int Price(int level) { return menu().VehicleData(0)->CarUpgradePrice[static_cast<size_t>(level)]; }
};

TEST_F(Upgrades, LevelOneBoughtOnceThenRefittedForFree) {
  Returning(100000);
  Mainmenu& m = OpenReady();
  m.Upgrade_panel_ac(1);
  ASSERT_TRUE(Active(m.Satin_al_emin));
  EXPECT_EQ(m.onay_text->text(), menu_rules::ConfirmText(Price(0), 1));
  m.Upgrade();
  EXPECT_EQ(prefs::GetInt("Upg10"), 1);
  EXPECT_EQ(prefs::GetInt("CurrentUpg10"), 1);
  EXPECT_EQ(prefs::GetInt("Money"), 100000 - Price(0));
  EXPECT_FALSE(Active(m.Satin_al_emin)) << "closed, so a second tap cannot buy at a price never shown";
  Frames(1);
  EXPECT_TRUE(Part(1, 0, 1));
  EXPECT_TRUE(Part(1, 1, 0));
  EXPECT_EQ(m.EnginepriceText->text(), rl::FormatN0(Price(1)));

  // Taking a level off clears its parts within the call, so the bar is read here without running a
  // frame first.
  m.UpgradeDownButton(1);
  EXPECT_EQ(prefs::GetInt("CurrentUpg10"), 0);
  EXPECT_EQ(prefs::GetInt("Upg10"), 1);
  EXPECT_FALSE(Part(1, 0, 1));
  EXPECT_FALSE(Part(1, 1, 0));
  EXPECT_TRUE(Part(1, 0, 0)) << "the start of the bar stays";
  m.UpgradeDownButton(1);
  EXPECT_EQ(prefs::GetInt("CurrentUpg10"), 0) << "nothing below level 0";

  // The same button as the purchase: the fitted level 0 is below the owned level 1, so it refits
  // at once and opens no confirmation.
  m.Upgrade_panel_ac(1);
  EXPECT_EQ(prefs::GetInt("CurrentUpg10"), 1);
  EXPECT_EQ(prefs::GetInt("Money"), 100000 - Price(0)) << "refitting costs nothing";
  EXPECT_FALSE(Active(m.Satin_al_emin));
}

TEST_F(Upgrades, AShortBalanceShowsThePopupAndWritesNothing) {
  Returning(0);
  prefs::SetInt("Money", 10);
  Mainmenu& m = OpenReady();
  m.Upgrade_panel_ac(2);
  EXPECT_EQ(Popups(), 1);
  EXPECT_FALSE(Active(m.Satin_al_emin));
  // HasKey tells a key never written from one stored as 0, which comparing the value could not.
  EXPECT_FALSE(prefs::Current()->HasKey("Upg20"));
  EXPECT_FALSE(prefs::Current()->HasKey("CurrentUpg20"));
  EXPECT_EQ(prefs::GetInt("Money"), 10);

  // The confirm button checks again: coins spent elsewhere since the confirmation opened.
  prefs::SetInt("Money", 100000);
  m.Upgrade_panel_ac(2);
  ASSERT_TRUE(Active(m.Satin_al_emin));
  // The balance drops after the panel opened, so only a second check inside Upgrade can refuse;
  // the negative balance must also stay as it is.
  prefs::SetInt("Money", -5);
  m.Upgrade();
  EXPECT_FALSE(Active(m.Satin_al_emin));
  EXPECT_FALSE(prefs::Current()->HasKey("Upg20"));
  EXPECT_EQ(prefs::GetInt("Money"), -5);
}

TEST_F(Upgrades, ATopTrackReadsMaxAndIgnoresPlus) {
  Returning(100000);
  prefs::SetInt("Upg30", 8);
  prefs::SetInt("CurrentUpg30", 8);
  prefs::SetInt("Upg40", 12); // a damaged save: no price past the list
  prefs::SetInt("CurrentUpg40", 3);
  Mainmenu& m = OpenReady();
  Frames(1);
  EXPECT_EQ(m.FrictionPriceText->text(), "MAX");
  EXPECT_EQ(m.FuelTankPriceText->text(), "MAX");
  // Level 8 needs cells 0 to 8: the last pass reads part 1 of cell 7 and part 0 of cell 8.
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(Part(3, k - 1, 1) && Part(3, k, 0)) << k;
  m.Upgrade_panel_ac(3);
  EXPECT_FALSE(Active(m.Satin_al_emin));
  EXPECT_EQ(prefs::GetInt("Upg30"), 8);
  EXPECT_EQ(prefs::GetInt("Money"), 100000);
  // 7 and 0 lie on either side of the valid track numbers.
  m.UpgradeDownButton(7);
  m.Upgrade_panel_ac(0);
  EXPECT_EQ(prefs::GetInt("Money"), 100000) << "only tracks 1 to 4 do anything";
}

TEST_F(Upgrades, ChangingVehicleClearsTheBarsAndAVehicleNotOwnedShowsNoRows) {
  Returning(0);
  prefs::SetInt("Upg10", 3);
  prefs::SetInt("CurrentUpg10", 3);
  Mainmenu& m = OpenReady();
  Frames(1);
  EXPECT_TRUE(Part(1, 2, 1));
  EXPECT_TRUE(m.Upg1->activeSelf());
  // The bars clear inside the button call, while the rows hide only once a frame has run.
  m.Car_Right_Button();
  EXPECT_FALSE(Part(1, 2, 1));
  EXPECT_FALSE(Part(1, 3, 0));
  Frames(1);
  for (rl::GameObject* row : {m.Upg1, m.Upg2, m.Upg3, m.Upg4}) EXPECT_FALSE(row->activeSelf());
  EXPECT_EQ(m.Arac_deger, 1);
  m.Upgrade_panel_ac(1);
  EXPECT_FALSE(prefs::Current()->HasKey("Upg11"));
  EXPECT_FALSE(prefs::Current()->HasKey("CurrentUpg11"));
}

TEST_F(Upgrades, TheConfirmationSoundFollowsTheGameSoundSwitch) {
  Returning(100000);
  prefs::SetString("GameSoundStatus", "True");
  Mainmenu& m = OpenReady();
  m.Upgrade_panel_ac(1);
  m.Upgrade();
  // The switch shows on the source's enabled flag straight after the purchase; whether it plays is
  // read a frame later.
  rl::AudioSource* sound = safe::SourceOf(m.UpgradeSound[0]);
  EXPECT_TRUE(sound->enabled());
  Frames(1);
  EXPECT_TRUE(sound->isPlaying());
  prefs::SetString("GameSoundStatus", "False");
  // Level 1 is owned and fitted by now, so this asks for level 2. The purchase must go through
  // with the sound off, hence 2 at the end.
  m.Upgrade_panel_ac(1);
  m.Upgrade();
  EXPECT_FALSE(sound->enabled());
  EXPECT_EQ(prefs::GetInt("Upg10"), 2);
}

} // namespace
