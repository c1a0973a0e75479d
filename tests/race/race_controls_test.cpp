// Pedals, keyboard, power-ups and the in-race shop.
#include <algorithm>

#include "platform/ui_events.h"
#include "race/widgets/pedal_button.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using RaceControls = RaceFixture;

// Middle of an object's rectangle, used as the point to press. The rect holds x, y, width and
// height, so (100, 20, 80, 40) gives (140, 40). The object must have a RectTransform.
glm::vec2 Centre(rl::GameObject* o) {
  const glm::vec4 r = o->GetComponent<rl::RectTransform>()->rect();
  return {r.x + r.z / 2, r.y + r.w / 2};
}

// Tries the keys in three states: before GO, during the race and after the finish. A queued key
// takes effect in a frame, so each change is followed by at least one frame before the flags are
// read.
TEST_F(RaceControls, KeyboardPedalsWorkOnlyWhileTheRaceRuns) {
  oyunici& r = Load(1);
  rl::Input::QueueKey(rl::Key::Right, true);
  Frames(2);
  EXPECT_FALSE(vehicle().gas) << "ignored before GO";
  // Let go before GO, because a key still held at GO counts as pressed and would blur the checks
  // that follow.
  rl::Input::QueueKey(rl::Key::Right, false);
  Frames(1);
  Go();
  // Two keys for each pedal. The flags are member pointers, so the loop can read gas or fren
  // through the same line.
  const struct {
    rl::Key key;
    bool truckk_yeni::*flag;
  } keys[] = {{rl::Key::Right, &truckk_yeni::gas},
              {rl::Key::W, &truckk_yeni::gas},
              {rl::Key::Left, &truckk_yeni::fren},
              {rl::Key::S, &truckk_yeni::fren}};
  for (const auto& k : keys) {
    rl::Input::QueueKey(k.key, true);
    Frames(1);
    EXPECT_TRUE(vehicle().*k.flag);
    rl::Input::QueueKey(k.key, false);
    Frames(1);
    EXPECT_FALSE(vehicle().*k.flag);
  }
  // All keys are up by now and the flag is still set: it records that the gas has been used and
  // does not follow the pedal.
  EXPECT_TRUE(r.gassdown);
  r.finished = true;
  Frames(1);
  rl::Input::QueueKey(rl::Key::Right, true);
  Frames(1);
  EXPECT_FALSE(vehicle().gas) << "ignored after the finish";
}

// Presses the pedals through UI events at their centres, then calls the pedal handlers directly to
// show that they refuse by themselves once olme is set.
TEST_F(RaceControls, PedalsShowTheirPressedLookAndIgnoreALostRun) {
  oyunici& r = Load(1);
  Go();
  // The pressed picture is a child of the released one, so the look changes by enabling one Image
  // and disabling the other; the checks below read the components, not the objects' active state.
  rl::GameObject* released = &r.gas_ust->transform().GetChild(0)->gameObject();
  rl::GameObject* pressed = &released->transform().GetChild(0)->gameObject();
  // A press on the on-screen gas pedal holds the gas until the finger lifts.
  rl::UiEvents::PointerDown(scene(), Centre(r.gas_ust));
  Frames(1);
  EXPECT_TRUE(vehicle().gas);
  EXPECT_FALSE(released->GetComponent<rl::Image>()->enabled());
  EXPECT_TRUE(pressed->GetComponent<rl::Image>()->enabled());
  // No pointer event arrives during these frames, so the hold must last without being renewed.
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

// One on-screen pedal and the vehicle flag it drives. Member pointers name the fields without
// tying the table to one loaded race, so the same row serves every reload.
struct PedalCase {
  const char* name;
  rl::GameObject* oyunici::*pedal;
  bool truckk_yeni::*flag;
};
const PedalCase kPedals[] = {{"gas", &oyunici::gas_ust, &truckk_yeni::gas},
                             {"brake", &oyunici::fren_ust, &truckk_yeni::fren}};

// Runs each pedal against each way of losing it, ten pairs in all. After one frame both the
// vehicle's flag and the button's own held state must be off; clearing just one would leave the
// gas stuck or let the pedal take hold again.
TEST_F(RaceControls, AHeldPedalThatGoesAwayReleases) {
  struct Way {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; scene, race and
    // pedal are handed in for each pass.
    void (*take)(rl::Scene& s, oyunici& r, rl::GameObject* pedal);
  };
  const Way ways[] = {
      {"pause", [](rl::Scene&, oyunici& r, rl::GameObject*) { r.Pause(); }},
      {"controls hidden", [](rl::Scene&, oyunici& r, rl::GameObject*) { r.gamePlayPanel->SetActive(false); }},
      {"pedal hidden", [](rl::Scene&, oyunici&, rl::GameObject* p) { p->SetActive(false); }},
      {"pedal disabled",
       [](rl::Scene&, oyunici&, rl::GameObject* p) { p->GetComponent<PedalButton>()->SetEnabled(false); }},
      {"pointer slid off",
       [](rl::Scene& s, oyunici&, rl::GameObject*) {
         // The pointer moves away while still down: no PointerUp is sent, so leaving the pedal
         // must be enough to release it.
         rl::UiEvents::PointerMove(s, {640, 600});
       }},
  };
  for (const PedalCase& p : kPedals) {
    for (const Way& w : ways) {
      SCOPED_TRACE(std::string(p.name) + ", " + w.name);
      // A fresh start for each pair. The race, the vehicle and the pedal have to be fetched again
      // after Load, since those of the previous pass belong to the old scene.
      SetUp();
      oyunici& r = Load(1);
      Go();
      rl::GameObject* pedal = r.*p.pedal;
      rl::UiEvents::PointerDown(scene(), Centre(pedal));
      Frames(1);
      ASSERT_TRUE(vehicle().*p.flag);
      w.take(scene(), r, pedal);
      Frames(1);
      EXPECT_FALSE(vehicle().*p.flag);
      EXPECT_FALSE(pedal->GetComponent<PedalButton>()->held());
      // Needed just for the "pause" way; the others never open this panel.
      if (r.pause_panel->activeSelf()) r.Pause_back();
      Frames(30);
      EXPECT_FALSE(vehicle().*p.flag) << "not held again afterwards";
    }
  }
}

// Covers input that goes down while the pedals cannot take it. No new press arrives at GO or after
// the pause, so the controls must look at what is held at that moment. The test above sends a UI
// press without queueing a held pointer, which is why its pedals stay released.
TEST_F(RaceControls, AKeyOrPointerHeldWhenTheControlsComeAliveCountsAsPressed) {
  struct Held {
    const char* name;
    rl::Key key; // Key::None: the pointer, held where the pedal appears
    rl::GameObject* oyunici::*pedal;
    bool truckk_yeni::*flag;
  };
  const Held cases[] = {{"right", rl::Key::Right, &oyunici::gas_ust, &truckk_yeni::gas},
                        {"w", rl::Key::W, &oyunici::gas_ust, &truckk_yeni::gas},
                        {"left", rl::Key::Left, &oyunici::fren_ust, &truckk_yeni::fren},
                        {"s", rl::Key::S, &oyunici::fren_ust, &truckk_yeni::fren},
                        {"pointer on gas", rl::Key::None, &oyunici::gas_ust, &truckk_yeni::gas},
                        {"pointer on brake", rl::Key::None, &oyunici::fren_ust, &truckk_yeni::fren}};
  for (const Held& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    oyunici& r = Load(1);
    // Read before the countdown, so the pointer is already down at this spot when the pedal
    // appears there.
    const glm::vec2 at = Centre(r.*c.pedal);
    // Presses or lifts the input of the current case. A key needs only the queue; the pointer
    // needs both its held state in Input and the matching UI event, as with a real press.
    const auto hold = [&](bool down) {
      if (c.key != rl::Key::None) {
        rl::Input::QueueKey(c.key, down);
        return;
      }
      rl::Input::QueuePointer(at, down);
      if (down)
        rl::UiEvents::PointerDown(scene(), at);
      else
        rl::UiEvents::PointerUp(scene(), at);
    };
    hold(true);
    r.PlayToGamebutton("PlayButton");
    // GO comes 2.1 s after the play button, so 2.0 s is still inside the countdown and the 0.3 s
    // below carries the run past it.
    Seconds(2.0f);
    EXPECT_FALSE(vehicle().*c.flag) << "nothing before GO";
    Seconds(0.3f);
    ASSERT_TRUE(r.isgas);
    EXPECT_TRUE(vehicle().*c.flag) << "held through GO";
    // The same after a pause: still held when the race comes back.
    r.Pause();
    Frames(2);
    EXPECT_FALSE(vehicle().*c.flag);
    r.Pause_back();
    Frames(2);
    EXPECT_TRUE(vehicle().*c.flag) << "held through the pause";
    hold(false);
    Frames(2);
    EXPECT_FALSE(vehicle().*c.flag);
  }
}

// The key sets the balance to 55555 and does not add to it: 1234 would otherwise become 56789. The
// pass with developer mode off comes last, so the mode is off when the test ends.
TEST_F(RaceControls, DeveloperKeyFillsTheWalletOnlyInDeveloperMode) {
  for (const bool dev : {true, false}) {
    SCOPED_TRACE(dev ? "--dev" : "normal play");
    SetUp();
    dev_mode::Set(dev);
    prefs::SetInt("Money", 1234);
    Load(1);
    rl::Input::QueueKey(rl::Key::Y, true);
    Frames(1);
    EXPECT_EQ(prefs::GetInt("Money"), dev ? 55555 : 1234);
    // The key is never released, so these frames show that holding it leaves the balance alone.
    Frames(30);
    EXPECT_EQ(prefs::GetInt("Money"), dev ? 55555 : 1234) << "held";
  }
}

// One power-up described by its store key and the race's members for it: the handler that starts
// it, the running flag, the time left, the button and the full time in seconds. The tests below go
// through the same table.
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
    {"nitro", "TotalNitro", &oyunici::NosButton, &oyunici::NitroClick, &oyunici::nitroTimer, &oyunici::NitroButton,
     1.7f},
    {"magnet", "TotalMagnet", &oyunici::MagnetButton, &oyunici::MagnetClick, &oyunici::magnettimer,
     &oyunici::magnetButton, 30},
    {"4wd", "Total4WD", &oyunici::_4wdButton, &oyunici::_4WDClick, &oyunici::_4WDtimer, &oyunici::_4WDButton, 15},
};

// Starts each kind with two charges and follows it to the end, then spends the last charge. The
// handler is called directly, so the limit on charges is tested in the handler and not through the
// disabled button.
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
    // The fill shows the share of time left. For nitro, one frame at 120 a second leaves (1.7 -
    // 0.0083) / 1.7, about 0.995.
    EXPECT_NEAR(img->fillAmount, (p.duration - kFrame) / p.duration, 1e-3f);
    Seconds(p.duration + 0.1f);
    EXPECT_FALSE(r.*p.active);
    EXPECT_TRUE((r.*p.button)->GetComponent<rl::Button>()->enabled());
    EXPECT_FLOAT_EQ(img->fillAmount, 1);
    (r.*p.start)();
    (r.*p.start)();
    // One charge was left for the two calls just made: the first takes it to 0 and the second must
    // not make it -1.
    EXPECT_EQ(prefs::GetInt(p.countKey), 0) << "no charge is spent below zero";
    Seconds(p.duration + 0.1f);
    Frames(1);
    EXPECT_FLOAT_EQ(img->color.a, 0) << "an empty kind hides its button";
  }
}

// Checks the frame in which the timer runs out. With 0.6 of a frame left the power-up is over
// after one frame; with 1.4 it survives the first, with 0.4 left, and ends in the second.
TEST_F(RaceControls, PowerUpEndsInTheFrameThatUsesUpItsTime) {
  for (const PowerCase& p : kPowers) {
    SCOPED_TRACE(p.name);
    SetUp();
    oyunici& r = Load(1);
    Go();
    // Flag and timer are written directly, so no charge is needed and the time left can be a
    // fraction of a frame.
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

// Presses each power-up's controller button in turn with no charge, with charges, while running
// and while paused. The controller must do only what the on-screen button would allow at that
// moment.
TEST_F(RaceControls, ControllerAndKeyboardObeyTheButtonsAvailability) {
  // Count is no real button and stands for "nothing pressed".
  rl::PadButton press = rl::PadButton::Count;
  // One full press: a frame with the button down, a frame with it up, then the plain input hook
  // again. The hooks set here capture local variables by reference, so they must not stay on the
  // engine after the test.
  const auto padFrame = [&] {
    engine_->onInput = [&] {
      rl::Input::BeginFrame();
      if (press != rl::PadButton::Count) rl::Input::SetPadButton(press, true);
    };
    Frames(1);
    if (press != rl::PadButton::Count) {
      engine_->onInput = [&] {
        rl::Input::BeginFrame();
        rl::Input::SetPadButton(press, false);
      };
      Frames(1);
    }
    engine_->onInput = [] { rl::Input::BeginFrame(); };
    press = rl::PadButton::Count;
  };
  // Same order as kPowers, because the loop uses one index for both: A for nitro, X for magnet, Y
  // for 4wd.
  const rl::PadButton buttons[] = {rl::PadButton::A, rl::PadButton::X, rl::PadButton::Y};
  for (size_t k = 0; k < std::size(kPowers); ++k) {
    const PowerCase& p = kPowers[k];
    SCOPED_TRACE(p.name);
    SetUp();
    oyunici& r = Load(1);
    rl::Input::SetPadConnected(true);
    Go();
    // No charge: the button is see-through and the controller does nothing either.
    rl::LogCapture::Take();
    press = buttons[k];
    padFrame();
    EXPECT_FALSE(r.*p.active);
    // The log was emptied just before the press, so the lines taken now come from the press alone.
    const auto lines = rl::LogCapture::Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "eeeeeeee"), 0) << "the handler is not even called";
    // A charge: it starts, once; the running power-up's button is disabled, and so is the controller.
    prefs::SetInt(p.countKey, 3);
    // A frame lets the button notice the new charges before the controller is tried.
    Frames(1);
    press = buttons[k];
    padFrame();
    EXPECT_TRUE(r.*p.active);
    EXPECT_EQ(prefs::GetInt(p.countKey), 2);
    press = buttons[k];
    padFrame();
    EXPECT_EQ(prefs::GetInt(p.countKey), 2) << "a running power-up is not started again";
    // Paused: the buttons are out of reach.
    r.*p.active = false;
    r.*p.timer = 0;
    // The power-up was ended by hand and this frame brings its button back, so the pause is the
    // only thing left that can stop the next press.
    Frames(1);
    r.Pause();
    press = buttons[k];
    padFrame();
    EXPECT_EQ(prefs::GetInt(p.countKey), 2) << "nothing while paused";
    r.Pause_back();
    rl::Input::SetPadConnected(false);
  }
  // The keyboard pedals are out of reach while paused too.
  oyunici& r = *race_;
  r.Pause();
  // The key stays down from here on, so the gas must come on after the resume without a second
  // press.
  rl::Input::QueueKey(rl::Key::W, true);
  Frames(3);
  EXPECT_FALSE(vehicle().gas);
  r.Pause_back();
  Frames(1);
  EXPECT_TRUE(vehicle().gas) << "and pressed once the race is back";
}

// Nitro and 4wd start together but last 1.7 s and 15 s. After 2 s only the nitro effects are gone;
// after about 15.2 s the vehicle's dort_ceker is off as well.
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
  // The exhaust's two children take turns: the first is on during nitro, the second when it is
  // over.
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

// Both passes hold the gas for the same time and differ only in the nitro call, so the lead of
// more than 1 m must come from the boost.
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

// A push applied per frame without regard to frame length would give 240 frames a second eight
// times the boost of 30. Each pass reaches speed at the same rate, and only the part with nitro
// runs at the rate under test.
TEST_F(RaceControls, OneNitroGivesTheSameSpeedAtAnyFrameRate) {
  // Same start, driven at 120 frames per second to speed; then one nitro and a little after it at 30, 120
  // and 240 frames per second.
  const float rates[] = {30, 120, 240};
  float speed[3];
  float before[3];
  for (int i = 0; i < 3; ++i) {
    SetUp();
    prefs::SetInt("TotalNitro", 1);
    oyunici& r = Load(1);
    Go();
    rl::Input::QueueKey(rl::Key::Right, true);
    Seconds(2);
    rl::Rigidbody* body = r.player->GetComponent<rl::Rigidbody>();
    before[i] = body->velocity().x;
    r.NosButton();
    float fastest = 0;
    // 1.9 s covers the 1.7 s of nitro and a little more: 57, 228 and 456 frames. Adding 0.5 rounds
    // to the nearest whole frame instead of cutting off.
    for (int f = 0; f < static_cast<int>(1.9f * rates[i] + 0.5f); ++f) {
      Frames(1, 1.0f / rates[i]);
      fastest = std::max(fastest, glm::length(body->velocity()));
    }
    speed[i] = body->velocity().x;
    // A strong boost a driver can still hold: well past the wheels' top speed, never far past it.
    EXPECT_GT(fastest, 1.3f * before[i]);
    EXPECT_LT(fastest, 1.85f * vehicle().TopSpeed());
    EXPECT_FALSE(r.NitroClick);
  }
  // A second loop, because every speed is compared with the one at 120 frames a second, which is
  // known only after the second pass.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(rates[i]);
    EXPECT_GT(speed[i], before[i] + 2) << "a real push";
    EXPECT_NEAR(speed[i], speed[1], 0.05f * speed[1]) << "from " << before[i] << " m/s";
  }
}

// At most 10 of a kind can be held, counting the quantity being chosen: 9 + 1 and 8 + 2 fit, 9 + 2
// does not. The quantity also never drops below 1.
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
  // Closed by hand so that the next check of the panel sees a new warning and not this one.
  r._powerBuyWarningPanel->SetActive(false);

  // Three nitro at 500 need 1500.
  prefs::SetInt("TotalNitro", 0);
  // One coin short, then exactly enough. The refused purchase changes neither coins nor nitro, so
  // the second pass starts from the same store.
  for (int balance : {1499, 1500}) {
    prefs::SetInt("Money", balance);
    r.nitroNumber = 1;
    r.SpecialPowerRaiseButton("Nitro");
    r.SpecialPowerRaiseButton("Nitro");
    Frames(1); // the price is the one shown in the last frame
    EXPECT_EQ(r.nitroPriceText->text(), "1,500");
    r.SpecialPowerBuyButton("Nitro");
    // The quantity goes back to 1 whether the purchase was refused or made.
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
  // The wallet is read here after the paid pass: 1500 - 1500 coins and 0 + 3 nitro.
  EXPECT_EQ(r.totalNitroText[0]->text(), "3");
  EXPECT_EQ(r._totalCoinText->text(), "0");
  // An unknown kind changes nothing.
  r.SpecialPowerBuyButton("Rocket");
  r.SpecialPowerRaiseButton("Rocket");
  EXPECT_EQ(prefs::GetInt("Money"), 0);
}

} // namespace
} // namespace race_test
