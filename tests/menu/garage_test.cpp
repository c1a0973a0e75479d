// The garage: browsing with its arrows and turntables, buying and selecting vehicles and characters, and
// the not-enough-coins pop-up.
#include "menu_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/tween.h"

namespace {

using menu_test::MenuFixture;

using Garage = MenuFixture;

// Covers the edge of the price check for vehicles and characters alike: a balance equal to the
// price has to be enough, and one purchase must take the money, record ownership and select the
// entry.
TEST_F(Garage, BuyingWithExactlyThePriceLeavesNothingAndSelects) {
  struct Case {
    const char* what;
    const char* owned;
    const char* selected;
  };
  for (const Case c :
       {Case{"vehicle", "Araba_Deger3", "Varsayilan"}, Case{"character", "Karakterdeger3", "Varsayilan_kar"}}) {
    prefs::DeleteAll();
    Returning();
    Mainmenu& m = OpenReady();
    const bool car = std::string(c.what) == "vehicle";
    // Three steps from entry 0 reach entry 3, the number used in the ownership keys and expected
    // as the selection.
    for (int i = 0; i < 3; ++i) car ? m.Car_Right_Button() : m.Character_Right_Button();
    const int price = car ? m.VehicleData(3)->GenelPara : m.CharacterData(3)->fiyat;
    ASSERT_GT(price, 0);
    prefs::SetInt("Money", price);
    car ? m._Buy() : m.karakter_satin_al();
    EXPECT_EQ(prefs::GetInt("Money"), 0) << c.what;
    EXPECT_EQ(prefs::GetInt(c.owned), 1) << c.what;
    EXPECT_EQ(prefs::GetInt(c.selected), 3) << c.what;
    // The buttons are checked after a frame, to give the menu time to show the new ownership.
    Frames(1);
    rl::GameObject* buy = car ? m.carBuyButton : m.characterBuyButton;
    rl::GameObject* select = car ? m.carSelectButton : m.CharacterSelectButton;
    EXPECT_FALSE(buy->activeSelf()) << c.what;
    EXPECT_TRUE(select->activeSelf()) << c.what;
  }
}

TEST_F(Garage, AShortOrNegativeBalanceShowsThePopupAndWritesNothing) {
  // 3999 is one short of the price of 4000 set below. The negative balances meet a price of 0, so
  // the refusal can't be put down to the cost.
  for (const int balance : {3999, -1, -2000000000}) {
    prefs::DeleteAll();
    Returning(balance);
    Mainmenu& m = OpenReady();
    m.Car_Right_Button();
    m.VehicleData(1)->GenelPara = balance < 0 ? 0 : 4000; // even a free entry needs a sound balance
    m._Buy();
    m.Character_Right_Button();
    m.CharacterData(1)->fiyat = balance < 0 ? 0 : 4000;
    m.karakter_satin_al();
    EXPECT_EQ(prefs::GetInt("Money"), balance);
    // HasKey() tells a key that was never written from one holding 0, which GetInt() could not.
    EXPECT_FALSE(prefs::Current()->HasKey("Araba_Deger1"));
    EXPECT_FALSE(prefs::Current()->HasKey("Karakterdeger1"));
    EXPECT_EQ(prefs::GetInt("Varsayilan"), 0);
    // One pop-up for the vehicle and one for the character; neither replaces the other.
    EXPECT_EQ(Popups(), 2) << balance;
    rl::GameObject* popup = nullptr;
    for (rl::Transform* t : scene().Find(names::Canvas)->transform().children()) {
      if (t->gameObject().name() == "DontHaveMoneyPopup(Clone)") popup = &t->gameObject();
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(rl::Tween::IsTweening(popup->transform(), rl::TweenProperty::PositionShake));
    Seconds(2);
    EXPECT_EQ(Popups(), 0) << "the pop-up closes itself";
  }
}

TEST_F(Garage, ArrowsHideAtTheEndsAndBrowsingWraps) {
  Returning();
  Mainmenu& m = OpenReady();
  Frames(3); // a physics step
  // Arrow visibility is checked only after a physics step, here and after each later move, and not
  // straight after the button call.
  EXPECT_FALSE(m.carLeftButton->activeSelf());
  EXPECT_TRUE(m.carRightButton->activeSelf());
  m.Car_Left_Button();
  // Vehicles run from 0 to 10, so stepping left from 0 lands on 10. The hidden arrow merely keeps
  // a player from doing this.
  EXPECT_EQ(m.sayi, 10) << "the method itself wraps";
  Frames(3); // a physics step
  EXPECT_FALSE(m.carRightButton->activeSelf());
  // The left arrow was hidden at entry 0 and stays so at entry 10, where just the right one is
  // changed. Entry 9, away from both ends, brings both back.
  EXPECT_FALSE(m.carLeftButton->activeSelf()) << "the other arrow keeps its state at an end";
  m.Car_Left_Button();
  Frames(3); // a physics step
  EXPECT_TRUE(m.carLeftButton->activeSelf());
  EXPECT_TRUE(m.carRightButton->activeSelf());
  EXPECT_EQ(m.isim_araba_text->text(), m.VehicleData(9)->isim);

  m.Character_Left_Button();
  EXPECT_EQ(m.sayi_kar, 6);
  Frames(3); // a physics step
  EXPECT_FALSE(m.characterRightButton->activeSelf());
  m.Character_Right_Button();
  // Characters run from 0 to 6, so stepping right from 6 wraps to the first.
  EXPECT_EQ(m.sayi_kar, 0);
  EXPECT_EQ(m.isim_karakter_text->text(), m.CharacterData(0)->isim);
}

TEST_F(Garage, DraggingTurnsTheBrowsedEntryAndOnlyAVehicleChangeResetsTheDrag) {
  Returning();
  Mainmenu& m = OpenReady();
  rl::Input::QueuePointer({640, 360}, true);
  // The press gets a frame of its own, so the moves that follow arrive with the pointer already
  // held.
  Frames(1);
  for (int i = 0; i < 6; ++i) {
    rl::Input::QueuePointerMove({-40, 0}); // "Mouse X" -4 a frame
    Frames(1);
  }
  // Moving left, a negative "Mouse X", gives a positive turn.
  EXPECT_GT(m.turn.x, 0);
  const glm::vec3 angles = glm::degrees(glm::eulerAngles(m.carBody[0]->transform().localRotation()));
  EXPECT_GT(std::abs(angles.y), 1.0f) << "the turntable turned about y";
  rl::Input::QueuePointer({640, 360}, false);
  Frames(4);
  EXPECT_TRUE(m.carBody[0]->transform().GetChild(0)->gameObject().GetComponent<rl::Animation>()->isPlaying())
      << "the idle motion runs while nothing drags";
  const float drag = m.turn.x;
  m.Character_Right_Button();
  // The turn is kept in one place for both turntables: changing the character leaves it as it was,
  // and changing the vehicle sets it to 0.
  EXPECT_EQ(m.turn.x, drag);
  m.Car_Right_Button();
  EXPECT_EQ(m.turn.x, 0);
}

TEST_F(Garage, ThePlatformGlidesToTheBrowsedVehicle) {
  Returning();
  Mainmenu& m = OpenReady();
  // Lets the platform come to rest at the first waypoint, so `start` is a settled position to
  // measure the glide from.
  Seconds(3);
  const float start = m.arabaZemin->transform().position().x;
  EXPECT_NEAR(start, m.carWaypoints[0]->transform().position().x, 0.01f);
  m.Car_Right_Button();
  m.Car_Right_Button();
  Seconds(0.2f);
  const float mid = m.arabaZemin->transform().position().x;
  const float target = m.carWaypoints[2]->transform().position().x;
  EXPECT_LT(std::abs(mid - target), std::abs(start - target));
  // After 0.2 s the platform must be nearer than at the start yet still more than 0.5 away; a jump
  // would pass the first check but fail this one.
  EXPECT_GT(std::abs(mid - target), 0.5f) << "it glides rather than jumps";
  Seconds(3);
  EXPECT_NEAR(m.arabaZemin->transform().position().x, target, 0.05f);
}

// Leaving a panel hides every entry but the selected one; browsing on must still show and guard the
// browsed entry, and a stale Select must not hand out what was never bought.
TEST_F(Garage, AfterLeavingAPanelBrowsingShowsAndGuardsTheBrowsedEntry) {
  // A balance of 0 makes the final _Buy() end in the pop-up and not in a purchase.
  Returning(0);
  Mainmenu& m = OpenReady();
  m._VehiclePanelOpenBack();
  m.karakter_sec_geri();
  m.Car_Right_Button();
  m.Character_Right_Button();
  Frames(1);
  EXPECT_TRUE(m.carBuyButton->activeSelf());
  EXPECT_FALSE(m.carSelectButton->activeSelf());
  EXPECT_TRUE(m.characterBuyButton->activeSelf());
  EXPECT_EQ(m.Arac_deger, 1);
  // Entry 1 is being browsed but was never bought, so both select calls have to leave the stored
  // selection at entry 0.
  m.Varsayilan();
  m.karakter_varsayilan();
  EXPECT_EQ(prefs::GetInt("Varsayilan"), 0);
  EXPECT_EQ(prefs::GetInt("Varsayilan_kar"), 0);
  m._Buy();
  EXPECT_EQ(Popups(), 1) << "Buy acts on the browsed entry";
}

TEST_F(Garage, PlayPromptsForAnUnselectedEntryAndOtherwiseStartsTheStage) {
  Returning();
  Mainmenu& m = OpenReady();
  // Entry 1 is browsed while another is selected, so Play opens the purchase panel and the loading
  // screen stays hidden.
  m.Car_Right_Button();
  m.PlayButton();
  EXPECT_TRUE(Active(m._carBuyPanel));
  EXPECT_FALSE(Active(m.loading_screen));
  Frames(1);
  EXPECT_EQ(m._carBuyPanel->transform().Find("Card/Name")->gameObject().GetComponent<rl::Text>()->text(),
            m.VehicleData(1)->isim);

  m._StagePanelOpen();
  prefs::SetInt("kilit_hills_sin", 1); // the hills are open in single mode
  m.single(3);
  m.PlayButton();
  EXPECT_TRUE(Active(m.loading_screen));
  EXPECT_EQ(prefs::GetInt("Oyun_modu"), 0);
  // Just under the three-second minimum, so the menu must still be active. The six seconds after
  // it leave ample time for the wait to end and the scene to load.
  Seconds(2.9f);
  EXPECT_EQ(scene().name(), "MainMenu") << "at least three seconds of loading screen";
  Seconds(6);
  EXPECT_EQ(scene().name(), "Hills");
}

} // namespace
