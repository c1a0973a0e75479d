// Pedals, keyboard, power-ups and the in-race shop.
#include "platform/ui_events.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceControls = RaceFixture;

glm::vec2 Centre(rl::GameObject* o) {
  const glm::vec4 r = o->GetComponent<rl::RectTransform>()->rect();
  return {r.x + r.z / 2, r.y + r.w / 2};
}

TEST_F(RaceControls, KeyboardPedalsWorkOnlyWhileTheRaceRuns) {
  oyunici& r = Load(1);
  rl::Input::QueueKey(rl::Key::Right, true);
  Frames(2);
  EXPECT_FALSE(vehicle().gas) << "ignored before GO";
  rl::Input::QueueKey(rl::Key::Right, false);
  Frames(1);
  Go();
  const struct {
    rl::Key key;
    bool truckk_yeni::*flag;
  } keys[] = {{rl::Key::Right, &truckk_yeni::gas}, {rl::Key::W, &truckk_yeni::gas},
              {rl::Key::Left, &truckk_yeni::fren}, {rl::Key::S, &truckk_yeni::fren}};
  for (const auto& k : keys) {
    rl::Input::QueueKey(k.key, true);
    Frames(1);
    EXPECT_TRUE(vehicle().*k.flag);
    rl::Input::QueueKey(k.key, false);
    Frames(1);
    EXPECT_FALSE(vehicle().*k.flag);
  }
  EXPECT_TRUE(r.gassdown);
  r.finished = true;
  Frames(1);
  rl::Input::QueueKey(rl::Key::Right, true);
  Frames(1);
  EXPECT_FALSE(vehicle().gas) << "ignored after the finish";
}

TEST_F(RaceControls, PedalsShowTheirPressedLookAndIgnoreALostRun) {
  oyunici& r = Load(1);
  Go();
  rl::GameObject* released = &r.gas_ust->transform().GetChild(0)->gameObject();
  rl::GameObject* pressed = &released->transform().GetChild(0)->gameObject();
  // A press on the on-screen gas pedal holds the gas until the finger lifts.
  rl::UiEvents::PointerDown(scene(), Centre(r.gas_ust));
  Frames(1);
  EXPECT_TRUE(vehicle().gas);
  EXPECT_FALSE(released->GetComponent<rl::Image>()->enabled());
  EXPECT_TRUE(pressed->GetComponent<rl::Image>()->enabled());
  Frames(30);
  EXPECT_TRUE(vehicle().gas);
  rl::UiEvents::PointerUp(scene(), Centre(r.gas_ust));
  Frames(1);
  EXPECT_FALSE(vehicle().gas);
  EXPECT_TRUE(released->GetComponent<rl::Image>()->enabled());
  rl::UiEvents::PointerDown(scene(), Centre(r.fren_ust));
  Frames(1);
  EXPECT_TRUE(vehicle().fren);
  rl::UiEvents::PointerUp(scene(), Centre(r.fren_ust));

  r.olme = true;
  r.GasDown();
  r.FrenDown();
  EXPECT_FALSE(vehicle().gas);
  EXPECT_FALSE(vehicle().fren);
}

TEST_F(RaceControls, DeveloperKeyFillsTheWallet) {
  Load(1);
  rl::Input::QueueKey(rl::Key::Y, true);
  Frames(1);
  EXPECT_EQ(prefs::GetInt("Money"), 55555);
}

struct PowerCase {
  const char* name;
  const char* countKey;
  void (oyunici::*start)();
  bool oyunici::*active;
  float oyunici::*timer;
  rl::GameObject* oyunici::*button;
  float duration;
};
const PowerCase kPowers[] = {
    {"nitro", "TotalNitro", &oyunici::NosButton, &oyunici::NitroClick, &oyunici::nitroTimer, &oyunici::NitroButton, 1.7f},
    {"magnet", "TotalMagnet", &oyunici::MagnetButton, &oyunici::MagnetClick, &oyunici::magnettimer,
     &oyunici::magnetButton, 30},
    {"4wd", "Total4WD", &oyunici::_4wdButton, &oyunici::_4WDClick, &oyunici::_4WDtimer, &oyunici::_4WDButton, 15},
};

TEST_F(RaceControls, PowerUpsSpendOneChargeAndRunTheirTime) {
  for (const PowerCase& p : kPowers) {
    SCOPED_TRACE(p.name);
    SetUp();
    prefs::SetInt(p.countKey, 2);
    oyunici& r = Load(1);
    Go();
    rl::Image* img = (r.*p.button)->GetComponent<rl::Image>();
    EXPECT_FLOAT_EQ(img->color.a, 1) << "a held charge shows the button";
    (r.*p.start)();
    EXPECT_TRUE(r.*p.active);
    EXPECT_FLOAT_EQ(r.*p.timer, p.duration);
    EXPECT_EQ(prefs::GetInt(p.countKey), 1);
    Frames(1);
    EXPECT_FALSE((r.*p.button)->GetComponent<rl::Button>()->enabled()) << "cannot restart while running";
    EXPECT_NEAR(img->fillAmount, (p.duration - kFrame) / p.duration, 1e-3f);
    Seconds(p.duration + 0.1f);
    EXPECT_FALSE(r.*p.active);
    EXPECT_TRUE((r.*p.button)->GetComponent<rl::Button>()->enabled());
    EXPECT_FLOAT_EQ(img->fillAmount, 1);
    (r.*p.start)();
    (r.*p.start)();
    EXPECT_EQ(prefs::GetInt(p.countKey), 0) << "no charge is spent below zero";
    Seconds(p.duration + 0.1f);
    Frames(1);
    EXPECT_FLOAT_EQ(img->color.a, 0) << "an empty kind hides its button";
  }
}

TEST_F(RaceControls, PowerUpEndsInTheFrameThatUsesUpItsTime) {
  for (const PowerCase& p : kPowers) {
    SCOPED_TRACE(p.name);
    SetUp();
    oyunici& r = Load(1);
    Go();
    r.*p.active = true;
    r.*p.timer = kFrame * 0.6f;
    Frames(1);
    EXPECT_FALSE(r.*p.active) << "0.6 of a frame is used up in one frame";
    r.*p.active = true;
    r.*p.timer = kFrame * 1.4f;
    Frames(1);
    EXPECT_TRUE(r.*p.active);
    Frames(1);
    EXPECT_FALSE(r.*p.active);
  }
}

TEST_F(RaceControls, EffectsFollowTheirPowerUp) {
  prefs::SetInt("TotalNitro", 1);
  prefs::SetInt("Total4WD", 1);
  oyunici& r = Load(1);
  Go();
  truckk_yeni& v = vehicle();
  r.NosButton();
  r._4wdButton();
  Frames(1);
  EXPECT_TRUE(r.NitroVolume->activeSelf());
  EXPECT_TRUE(v.exhaust->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(v.exhaust->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(v.dort_ceker);
  Seconds(2);
  EXPECT_FALSE(r.NitroVolume->activeSelf());
  EXPECT_FALSE(v.exhaust->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(v.exhaust->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(v.dort_ceker);
  Seconds(13.2f);
  EXPECT_FALSE(v.dort_ceker);
  EXPECT_FALSE(r._4WDClick);
}

TEST_F(RaceControls, NitroPushesTheVehicleForward) {
  // Same start, same seed: the run with nitro is ahead after two seconds.
  float x[2];
  for (int withNitro = 0; withNitro < 2; ++withNitro) {
    SetUp();
    prefs::SetInt("TotalNitro", 1);
    oyunici& r = Load(1);
    Go();
    rl::Input::QueueKey(rl::Key::Right, true);
    Frames(1);
    if (withNitro) r.NosButton();
    Seconds(1.7f);
    x[withNitro] = r.Chassis->transform().position().x;
  }
  EXPECT_GT(x[1], x[0] + 1.0f);
}

TEST_F(RaceControls, ShopLimitsAndPrices) {
  oyunici& r = Load(1);
  // With 9 held the quantity stays at 1; from 8 it reaches 2 and no more.
  prefs::SetInt("TotalNitro", 9);
  r.SpecialPowerRaiseButton("Nitro");
  EXPECT_EQ(r.nitroNumber, 1);
  prefs::SetInt("TotalNitro", 8);
  for (int i = 0; i < 5; ++i) r.SpecialPowerRaiseButton("Nitro");
  EXPECT_EQ(r.nitroNumber, 2);
  for (int i = 0; i < 5; ++i) r.SpecialPowerReduceButton("Nitro");
  EXPECT_EQ(r.nitroNumber, 1);

  // With 10 held every purchase is refused.
  prefs::SetInt("Money", 100000);
  prefs::SetInt("TotalMagnet", 10);
  Frames(1);
  r.SpecialPowerBuyButton("Magnet");
  EXPECT_EQ(prefs::GetInt("TotalMagnet"), 10);
  EXPECT_EQ(prefs::GetInt("Money"), 100000);
  EXPECT_TRUE(r._powerBuyWarningPanel->activeSelf());
  r._powerBuyWarningPanel->SetActive(false);

  // Three nitro at 500 need 1500.
  prefs::SetInt("TotalNitro", 0);
  for (int balance : {1499, 1500}) {
    prefs::SetInt("Money", balance);
    r.nitroNumber = 1;
    r.SpecialPowerRaiseButton("Nitro");
    r.SpecialPowerRaiseButton("Nitro");
    Frames(1); // the price is the one shown in the last frame
    EXPECT_EQ(r.nitroPriceText->text(), "1,500");
    r.SpecialPowerBuyButton("Nitro");
    EXPECT_EQ(r.nitroNumber, 1);
    if (balance == 1499) {
      EXPECT_EQ(prefs::GetInt("Money"), 1499);
      EXPECT_EQ(prefs::GetInt("TotalNitro"), 0);
      EXPECT_TRUE(r._powerBuyWarningPanel->activeSelf());
      r._powerBuyWarningPanel->SetActive(false);
    } else {
      EXPECT_EQ(prefs::GetInt("Money"), 0);
      EXPECT_EQ(prefs::GetInt("TotalNitro"), 3);
    }
  }
  // The counters follow the store.
  Frames(1);
  EXPECT_EQ(r.totalNitroText[0]->text(), "3");
  EXPECT_EQ(r._totalCoinText->text(), "0");
  // An unknown kind changes nothing.
  r.SpecialPowerBuyButton("Rocket");
  r.SpecialPowerRaiseButton("Rocket");
  EXPECT_EQ(prefs::GetInt("Money"), 0);
}

} // namespace
} // namespace race_test
