// Scene flow: the splash opens the menu once, after 7.5 s, with the bar short of full; the loading screen
// picks the scene from its stage table, shows real stepped progress and refuses scenes that do not exist;
// rewarded pop-ups open one at a time; the safe area becomes anchors.
#include <gtest/gtest.h>

#include "content/splash/loading_screen.h"
#include "content/splash/popups.h"
#include "foundation/prefs.h"
#include "foundation/scene_flow/loading.h"
#include "foundation/scene_flow/popup_manager.h"
#include "foundation/scene_flow/safe_area_script.h"
#include "foundation/scene_flow/splash.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/save_store.h"
#include "platform/time.h"

namespace {

// One simulated frame, 120 to the second. Waits given in seconds are divided by it to get a frame
// count, so 0.2 s is about 24 frames.
constexpr float kFrame = 1.0f / 120;

/// A scene built in `steps` named steps, so an asynchronous load of it takes that many frames.
rl::SceneBuilder Stepped(int steps) {
  std::vector<rl::BuildStep> out;
  for (int i = 0; i < steps; ++i) {
    // The step captures i by value because it runs later, when the scene is built, and the loop
    // variable is gone by then.
    out.push_back({"step" + std::to_string(i), [i](rl::Scene& s) { s.CreateObject("part" + std::to_string(i)); }});
  }
  return rl::SceneBuilder(std::move(out));
}

// Gives each test its own in-memory store, a fixed random seed, the menu and race scenes 1 to 6,
// each built in three steps. Scenes 7 and 8 are deliberately absent here: the stage table names
// them, and the refusal test relies on their not being registered.
class SceneFlow : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    rl::Time::Reset();
    store = rl::SaveStore::OpenInMemory();
    // prefs gets a bare pointer while the fixture keeps ownership, so TearDown() has to detach it
    // before the store is destroyed.
    prefs::Use(store.get());
    rl::Random::Seed(3);
    engine.RegisterScene(scenes::MainMenu, Stepped(3));
    // Build indices start at 1 but kRaces starts at 0: index 2 takes kRaces[1], which the tests
    // below know as "Desert".
    for (int n = 1; n <= 6; ++n) engine.RegisterScene(n, scenes::kRaces[n - 1], Stepped(3));
  }
  void TearDown() override { prefs::Use(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  [[nodiscard]] std::string Active() const { return engine.activeScene()->name(); }
  static bool Logged(const std::string& text) {
    for (const auto& l : rl::LogCapture::Take()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the engine so that it is destroyed after it; scenes still alive in the engine
  // never outlast the store.
  std::unique_ptr<rl::SaveStore> store;
  rl::Engine engine;
};

// ---- splash ----

TEST_F(SceneFlow, TheSplashOpensTheMenuOnceAfterSevenAndAHalfSeconds) {
  // Both pointers are filled in by the builder below, which runs inside LoadSceneNow(). They are
  // valid from then until the splash scene is replaced.
  Splash* splash = nullptr;
  rl::Slider* slider = nullptr;
  engine.RegisterScene(0, scenes::Splash, [&](rl::Scene& s) {
    rl::GameObject& o = s.CreateObject("Canvas");
    slider = &s.CreateObject("Slider", &o.transform()).AddComponent<rl::Slider>();
    splash = &o.AddComponent<Splash>();
    splash->slide = slider;
  });
  ASSERT_TRUE(engine.LoadSceneNow(0));
  float before = 0;
  // Steps single frames so that `before` and the final timer are neighbouring frames, which pins
  // the request to the very frame that crosses 7.5 s. The limit of 9 ends the loop if the request
  // never comes.
  while (splash->count == 0 && splash->timer < 9) {
    EXPECT_EQ(splash->operation(), nullptr);
    before = splash->timer;
    Frames(1);
  }
  EXPECT_EQ(splash->count, 1);
  EXPECT_GT(splash->timer, 7.5f) << "asked in the first frame after 7.5 s";
  EXPECT_LE(before, 7.5f);
  ASSERT_NE(splash->operation(), nullptr);
  EXPECT_NEAR(slider->value(), 0.9375f, 0.002f) << "the bar never shows full";
  // Holding a share of the operation keeps it readable after the splash object has gone with its
  // scene, as the last check needs.
  const std::shared_ptr<rl::AsyncLoad> op = splash->operation();
  // The menu is built one step per frame while the splash keeps counting and drawing.
  std::vector<float> progress{op->progress()};
  for (int i = 0; i < 3 && Active() == scenes::Splash; ++i) {
    Frames(1);
    // The scene may have switched during the frame just run, and then `splash` dangles, so the
    // name is checked before it is touched.
    if (Active() == scenes::Splash) {
      EXPECT_EQ(splash->operation(), op) << "asked only once";
      progress.push_back(op->progress());
    }
  }
  // Three build steps share the range up to 0.9, so each adds 0.3. The first reading is already
  // 0.3, two more frames give 0.6 and 0.9, and the third frame of the loop switches scenes and
  // adds no reading.
  ASSERT_EQ(progress.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(progress[i], 0.3f * static_cast<float>(i + 1), 1e-6f);
  Frames(1);
  EXPECT_EQ(Active(), scenes::MainMenu);
  EXPECT_TRUE(op->isDone());
}

// ---- loading ----

TEST(LoadingStageTable, MapsStagesToScenes) {
  // Pairs of stage and scene. 0 is the answer for a stage outside 1 to 35, and the sweep after
  // these spot checks catches a gap at a stage they skip, such as 2.
  const std::pair<int, int> cases[] = {{1, 1},  {12, 1}, {22, 1}, {16, 2}, {21, 2}, {35, 2}, {17, 3}, {26, 3},
                                       {30, 3}, {13, 4}, {23, 4}, {28, 5}, {33, 5}, {15, 6}, {31, 6}, {14, 7},
                                       {32, 7}, {19, 8}, {34, 8}, {0, 0},  {36, 0}, {-1, 0}};
  for (const auto& [stage, scene] : cases) EXPECT_EQ(loading::SceneOfStage(stage), scene) << "stage " << stage;
  for (int stage = 1; stage <= 35; ++stage) EXPECT_NE(loading::SceneOfStage(stage), 0) << "stage " << stage;
}

TEST_F(SceneFlow, TheLoadingScreenReadsItsKeysOnceAndLoadsTheStagesScene) {
  // An odd mode that finds a scene moves on to the next even number, and even modes load nothing,
  // so a request is used up by the first read. Only mode 1 looks at the stage: 35 gives scene 2,
  // "Desert", while modes 5 and 7 reach "Village" even with stage 0. With mode 1 and stage 36
  // there is no scene, so the mode stays 1.
  struct Case {
    int mode, stage;
    int modeAfter;
    const char* scene; // the scene in the end ("Loading" = stayed)
  };
  const Case cases[] = {
      {1, 5, 2, "Village"},  {1, 35, 2, "Desert"}, {1, 23, 2, "Snow"},   {1, 31, 2, "Tutorial"},
      {1, 36, 1, "Loading"}, {1, 0, 1, "Loading"}, {3, 9, 4, "Village"}, {5, 0, 6, "Village"},
      {7, 0, 8, "Village"},  {0, 5, 0, "Loading"}, {2, 5, 2, "Loading"}, {4, 0, 4, "Loading"},
  };
  engine.RegisterScene(50, "Loading", [](rl::Scene& s) {
    rl::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<rl::Canvas>();
    BuildLoadingScreen(s, &canvas.transform()).SetActive(true);
  });
  for (const Case& c : cases) {
    prefs::SetInt("oyun_modu", c.mode);
    prefs::SetInt("Seviye", c.stage);
    // -1 is no build index, so finding it afterwards proves that the key was not written. The
    // store lasts for the whole test, so all three keys must be set again for each case.
    prefs::SetInt("Sahne", -1);
    ASSERT_TRUE(engine.LoadSceneNow("Loading"));
    // Enough frames for the screen to start, the three build steps to run and the new scene to
    // activate.
    Frames(8);
    EXPECT_EQ(Active(), c.scene) << "oyun_modu " << c.mode << " Seviye " << c.stage;
    EXPECT_EQ(prefs::GetInt("oyun_modu"), c.modeAfter) << "oyun_modu " << c.mode << " Seviye " << c.stage;
    const bool loaded = std::string(c.scene) != "Loading";
    EXPECT_EQ(prefs::GetInt("Sahne"), loaded ? engine.activeScene()->buildIndex() : -1) << c.mode << " " << c.stage;
  }
}

TEST_F(SceneFlow, TheLoadingBarFollowsTheStepsAndShowsAHundredBeforeActivating) {
  loading* screen = nullptr;
  engine.RegisterScene(50, "Loading", [&](rl::Scene& s) {
    rl::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<rl::Canvas>();
    screen = BuildLoadingScreen(s, &canvas.transform()).GetComponent<loading>();
  });
  ASSERT_TRUE(engine.LoadSceneNow("Loading"));
  // What each drawn frame shows, while the loading scene is the one drawn.
  std::vector<std::string> texts;
  std::vector<float> widths;
  // Records what is on display at each drawn frame. The early return also protects `screen`, which
  // dies with the loading scene while frames go on being drawn.
  engine.onRender = [&](rl::Scene& s) {
    if (s.name() != "Loading") return;
    texts.push_back(screen->teext->text());
    widths.push_back(screen->full->GetComponent<rl::RectTransform>()->sizeDelta.x);
  };
  // Starts the load of scene 2 by hand, so the result doesn't depend on the mode and stage keys.
  screen->StartCoroutine(screen->load(2));
  Frames(8);
  EXPECT_EQ(Active(), "Desert");
  EXPECT_EQ(prefs::GetInt("Sahne"), 2);
  // One step per frame: 33%, 66%, then 100% once built and held at 0.9, which lets it activate.
  EXPECT_EQ(texts, (std::vector<std::string>{"0%", "33%", "66%", "100%"}));
  ASSERT_EQ(widths.size(), 4u);
  // The width is a percentage of the 0.9 that counts as built: 0.3 / 0.9 gives 33.3. The text
  // drops the fraction, which is why two thirds reads "66%" and not "67%".
  EXPECT_NEAR(widths[1], 33.3f, 0.1f);
  EXPECT_FLOAT_EQ(widths[3], 100);
  // The hook refers to locals of this test, and the fixture's engine outlives them.
  engine.onRender = nullptr;
}

TEST_F(SceneFlow, ASceneThatDoesNotExistIsRefusedAndTheScreenStays) {
  engine.RegisterScene(50, "Loading", [](rl::Scene& s) {
    rl::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<rl::Canvas>();
    BuildLoadingScreen(s, &canvas.transform()).SetActive(true);
  });
  for (int stage : {14, 19}) { // the table's scenes 7 and 8
    prefs::SetInt("oyun_modu", 1);
    prefs::SetInt("Seviye", stage);
    prefs::SetInt("Sahne", -1);
    ASSERT_TRUE(engine.LoadSceneNow("Loading"));
    // Throws away lines logged so far, so the message looked for below has to come from this
    // stage's attempt.
    rl::LogCapture::Take();
    Frames(10);
    EXPECT_EQ(Active(), "Loading") << stage;
    EXPECT_EQ(prefs::GetInt("Sahne"), -1) << stage;
    EXPECT_TRUE(Logged("loading: there is no scene " + std::to_string(loading::SceneOfStage(stage)))) << stage;
  }
}

// ---- pop-ups ----

class Popups : public SceneFlow {
protected:
  void SetUp() override {
    // The base set-up comes first: it provides the store and registers the menu scene that the
    // pop-ups go to by default.
    SceneFlow::SetUp();
    engine.RegisterScene(40, "Menu", [this](rl::Scene& s) {
      rl::GameObject& canvas = s.CreateObject(names::Canvas);
      canvas.AddComponent<rl::Canvas>();
      // Assigned on every build, so reloading "Menu" points it at the new scene's template instead
      // of the destroyed one.
      loadingTemplate = &BuildLoadingPopup(s, &canvas.transform());
    });
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
  }
  // Builds a pop-up under the Canvas and runs one frame so it can start. Don't use the returned
  // reference for a rewarded pop-up opened while another is up: that one removes itself and leaves
  // the reference dangling.
  PopupManager& Open(const char* name, bool rewarded, const std::string& goScene = scenes::MainMenu) {
    rl::Scene& s = *engine.activeScene();
    PopupManager& p =
        BuildPopup(s, &s.Find(names::Canvas)->transform(), name, "DOUBLE COINS", rewarded, *loadingTemplate, goScene);
    Frames(1);
    return p;
  }
  [[nodiscard]] bool Exists(const char* path) const { return engine.activeScene()->FindPath(path) != nullptr; }
  rl::GameObject* loadingTemplate = nullptr;
};

TEST_F(Popups, RewardedPopupsOpenOneAtATime) {
  PopupManager& first = Open("First", true);
  EXPECT_EQ(PopupManager::m_instance->get(), &first);
  Open("Second", true);
  Frames(1);
  EXPECT_FALSE(Exists("Canvas/Second")) << "a second rewarded pop-up removes itself";
  Open("Plain", false);
  Frames(1);
  EXPECT_TRUE(Exists("Canvas/Plain")) << "a pop-up that is not rewarded is not counted";

  // Closes through the button, as a player would, so the button's wiring is tested along with the
  // release of the instance.
  engine.activeScene()->FindPath("Canvas/First/Panel/CloseButton")->GetComponent<rl::Button>()->Click();
  Frames(1);
  EXPECT_FALSE(Exists("Canvas/First"));
  EXPECT_EQ(PopupManager::m_instance->get(), nullptr);
  PopupManager& third = Open("Third", true);
  Frames(1);
  EXPECT_TRUE(Exists("Canvas/Third"));
  EXPECT_EQ(PopupManager::m_instance->get(), &third);
}

TEST_F(Popups, GoingToASceneShowsTheLoadingPopupWaitsThenSwitches) {
  PopupManager& p = Open("Reward", true);
  engine.activeScene()->FindPath("Canvas/Reward/Panel/GoButton")->GetComponent<rl::Button>()->Click();
  Frames(1);
  rl::GameObject* shown = nullptr;
  for (rl::Transform* t = &engine.activeScene()->Find(names::Canvas)->transform(); rl::Transform * c : t->children()) {
    const rl::GameObject& o = c->gameObject();
    // The copy is matched by the start of its name, since a copy's name may carry a suffix. The
    // template has the same prefix and is ruled out by address, and hidden objects don't count.
    if (o.name().starts_with("LoadingPopup") && &o != loadingTemplate && o.activeSelf()) shown = &c->gameObject();
  }
  ASSERT_NE(shown, nullptr) << "a copy of the loading pop-up under the Canvas";
  // Copied out now because the pop-up is destroyed together with the "Menu" scene.
  const float wait = p.m_WaitLoad;
  EXPECT_GE(wait, 2.5f);
  EXPECT_LE(wait, 5.0f);
  // Stops 0.1 s short of the wait, then runs 0.2 s across it. With a wait of 3 s that is about 348
  // frames still in "Menu", then 24 more, of which the last dozen leave room for the three-step
  // build.
  Frames(static_cast<int>((wait - 0.1f) / kFrame));
  EXPECT_EQ(Active(), "Menu");
  Frames(static_cast<int>(0.2f / kFrame));
  EXPECT_EQ(Active(), scenes::MainMenu);
}

// A pop-up switched away from, or lost with its scene, no longer blocks the next rewarded pop-up.
TEST_F(Popups, ADestroyedPopupNoLongerCounts) {
  Open("Reward", true);
  ASSERT_NE(PopupManager::m_instance->get(), nullptr);
  // Replaces the scene without closing the pop-up. The instance is static and outlives the scene,
  // so it must read as null here, or the next rewarded pop-up would remove itself.
  ASSERT_TRUE(engine.LoadSceneNow("Menu"));
  EXPECT_EQ(PopupManager::m_instance->get(), nullptr);
  PopupManager& next = Open("Next", true);
  Frames(1);
  EXPECT_TRUE(Exists("Canvas/Next"));
  EXPECT_EQ(PopupManager::m_instance->get(), &next);
}

// ---- safe area ----

TEST(SafeArea, AnchorsCoverTheSafeArea) {
  // The area is x, y, width, height in pixels. The lower anchor is x / screen width and the upper
  // one (x + width) / screen width, likewise for y: in the second case 88 + 2260 = 2348, giving
  // 2348 / 2436.
  struct Case {
    glm::vec4 area;
    glm::vec2 screen, min, max;
  };
  const Case cases[] = {
      {{0, 0, 1280, 720}, {1280, 720}, {0, 0}, {1, 1}},
      {{88, 0, 2260, 1080}, {2436, 1080}, {88.0f / 2436, 0}, {2348.0f / 2436, 1}},
      {{0, 34, 1125, 2202}, {1125, 2436}, {0, 34.0f / 2436}, {1, 2236.0f / 2436}},
  };
  for (const Case& c : cases) {
    const auto [min, max] = SafeAreaScript::Anchors(c.area, c.screen);
    EXPECT_NEAR(min.x, c.min.x, 1e-6f);
    EXPECT_NEAR(min.y, c.min.y, 1e-6f);
    EXPECT_NEAR(max.x, c.max.x, 1e-6f);
    EXPECT_NEAR(max.y, c.max.y, 1e-6f);
  }
}

TEST(SafeArea, SetsItsRectangleOnceOnCreation) {
  rl::Engine engine;
  rl::Screen::SetSize(2000, 1000);
  // Set before the script exists, because it reads the area once when created. 100 / 2000 gives
  // the lower x anchor 0.05, and (100 + 1800) / 2000 the upper one 0.95.
  rl::Screen::SetSafeArea({100, 50, 1800, 900});
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& o = s.CreateObject("Safe");
  auto& rect = o.AddComponent<rl::RectTransform>();
  auto& script = o.AddComponent<SafeAreaScript>();
  engine.Frame(kFrame);
  EXPECT_EQ(script.rectTransform, &rect);
  EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
  EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.95f);
  rl::Screen::SetSafeArea({0, 0, 2000, 1000});
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f) << "not recomputed later";
  // The screen is shared by the whole process, so the size set here would otherwise leak into
  // later tests.
  rl::Screen::Reset();
}

} // namespace
