#pragma once
// The real race scene as a test fixture: a fresh store, a seeded random source and the headless clock.
#include <gtest/gtest.h>

#include <memory>

#include "content/race/race_scene.h"
#include "foundation/dev_mode.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "services/desktop_ads.h"
#include "services/my_mobile_ads_controller.h"
#include "vehicle/truckk_yeni.h"
#include "world/pickups/benzin.h"

namespace race_test {

inline constexpr float kFrame = 1.0f / 120;

class RaceFixture : public ::testing::Test {
protected:
  void SetUp() override {
    prefs::Use(nullptr);
    prefs::DeleteAll();
    prefs::SetInt("BonusMap", 1);
    rl::Random::Seed(7);
    rl::Input::Reset();
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
    oyunici::flip = false;
    truckk_yeni::finishFren = false;
    benzin::gameOver = false;
    dev_mode::Set(false);
  }
  void TearDown() override {
    engine_.reset();
    rl::Input::Reset();
    rl::Time::SetTimeScale(1);
    dev_mode::Set(false);
  }

  /// Builds race scene `number` and runs its first frame (so first activations have happened).
  oyunici& Load(int number = 1) {
    engine_.reset();
    engine_ = std::make_unique<rl::Engine>();
    engine_->onInput = [] { rl::Input::BeginFrame(); };
    RegisterRaceScenes(*engine_);
    EXPECT_TRUE(engine_->LoadSceneNow(number));
    race_ = engine_->activeScene()->Find("Canvas")->GetComponent<oyunici>();
    Frames(1);
    return *race_;
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine_->Frame(dt);
  }
  void Seconds(float s, float dt = kFrame) { Frames(static_cast<int>(s / dt + 0.5f), dt); }
  /// Starts the race and runs past "GO".
  void Go() {
    race_->PlayToGamebutton("PlayButton");
    Seconds(2.3f);
    ASSERT_TRUE(race_->isgas);
  }
  rl::Scene& scene() { return *engine_->activeScene(); }
  oyunici& race() { return *race_; }
  truckk_yeni& vehicle() { return *race_->playerVehicle(); }
  /// The desktop advertisements the race scene's services object holds.
  DesktopAds& ads() { return *dynamic_cast<DesktopAds*>(MyMobileAdsController::Instance()->package); }

  std::unique_ptr<rl::Engine> engine_;
  oyunici* race_ = nullptr;
};

} // namespace race_test
