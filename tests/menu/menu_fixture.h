#pragma once
// The real "MainMenu" scene as a test fixture: a fresh store, a seeded random source and the headless
// clock. The tutorial and the stages are empty stand-ins, so a redirect or a start shows as the scene
// that replaced the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/menu/menu_scene.h"
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "menu/bar.h"
#include "menu/karakter_ozellik.h"
#include "menu/mainmenu.h"
#include "menu/menu_rules.h"
#include "menu/ozellik.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace menu_test {

inline constexpr float kFrame = 1.0f / 120;

class MenuFixture : public ::testing::Test {
protected:
  void SetUp() override {
    prefs::Use(nullptr);
    prefs::DeleteAll();
    rl::Random::Seed(7);
    rl::Input::Reset();
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
  }
  void TearDown() override {
    engine_.reset();
    rl::Input::Reset();
    rl::Time::SetTimeScale(1);
  }

  /// A store past the tutorial and the registration, with `money` coins.
  static void Returning(int money = 0) {
    prefs::SetInt("first", 1);
    prefs::SetInt("BonusMap", 1);
    prefs::SetInt("Kayit", 1);
    prefs::SetInt("Araba_Deger0", 1);
    prefs::SetInt("Karakterdeger0", 1);
    prefs::SetInt("Money", money);
  }

  /// A new engine (class-wide fields back at their start values); `before` runs just before the build.
  void NewEngine() {
    engine_.reset();
    engine_ = std::make_unique<rl::Engine>();
    engine_->onInput = [] { rl::Input::BeginFrame(); };
    engine_->RegisterScene(std::string(scenes::MainMenu), StepsBuilder(MainMenuSceneSteps()));
    for (int i = 1; i <= 6; ++i) engine_->RegisterScene(i, scenes::kRaces[i - 1], [](rl::Scene&) {});
  }
  /// Builds the menu and runs its first frame (so first activations have happened).
  Mainmenu& Open(bool newEngine = true) {
    if (newEngine) NewEngine();
    EXPECT_TRUE(engine_->LoadSceneNow(scenes::MainMenu));
    menu_ = scene().Find(names::MainCamera)->GetComponent<Mainmenu>();
    Frames(1);
    return *menu_;
  }
  /// Opens the menu with the launch overlay already gone, as on every opening after the first.
  Mainmenu& OpenReady() {
    NewEngine();
    Mainmenu::loadingg = false;
    bar::loadingRun = false;
    return Open(false);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  rl::Scene& scene() { return *engine_->activeScene(); }
  Mainmenu& menu() { return *menu_; }
  [[nodiscard]] static bool Active(const rl::GameObject* o) { return o && o->activeInHierarchy(); }
  /// How many copies of the not-enough-coins pop-up are up.
  int Popups() {
    int n = 0;
    for (rl::Transform* t : scene().Find(names::Canvas)->transform().children()) {
      if (t->gameObject().name() == "DontHaveMoneyPopup(Clone)") ++n;
    }
    return n;
  }

  std::unique_ptr<rl::Engine> engine_;
  Mainmenu* menu_ = nullptr;
};

} // namespace menu_test
