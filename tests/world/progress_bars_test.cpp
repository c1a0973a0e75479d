// The race progress bars: where a marker stands for a car, its stop at the end of the bar, which marker
// follows which car, and the battle bar finding the finish in a real race track scene.
#include <string>

#include "content/pieces/race_track.h"
#include "content/race_progress/progress_bars.h"
#include "platform/engine.h"
#include "world/race_progress/bat_yaris_mesafeleri.h"
#include "world/race_progress/vs_yaris_mesafeleri.h"
#include "world/world_fixture.h"

namespace world_test {
namespace {

/// The two bars on the canvas, a finish line at x = 400 and cars whose first child stands at a chosen x.
struct Bars : World {
  race_progress_ui::ProgressBars bars;
  rl::GameObject* finishLine = nullptr;

  explicit Bars(int mode, bool withFinish = true) : World(1, mode) {
    bars = race_progress_ui::BuildProgressBars(*s, canvas->transform(), *canvas);
    if (withFinish) AddFinish();
    race->player = &Car("player");
  }
  void AddFinish() {
    finishLine = &s->CreateObject("Finish");
    finishLine->SetTag("Finish");
    s->CreateObject("Line", &finishLine->transform()).transform().SetPosition({400, 3, 0});
  }
  rl::GameObject& Car(const std::string& name) {
    rl::GameObject& root = s->CreateObject(name);
    s->CreateObject("Chassis", &root.transform());
    return root;
  }
  static void Put(rl::GameObject* car, float x) { car->transform().GetChild(0)->SetPosition({x, 2, 0}); }
  static float MarkerX(rl::GameObject* bar, int i) {
    return bar->transform().GetChild(i)->gameObject().GetComponent<rl::RectTransform>()->anchoredPosition.x;
  }
};

TEST(ProgressBars, AMarkerShowsTheCarsShareOfTheTrackAndStopsAtTheEnd) {
  Bars w(1);
  rl::GameObject* bot = &w.Car("bot");
  w.race->_2PModeBotCar = bot;
  w.bars.vs->SetActive(true);
  struct Step {
    float x;
    float marker;
  };
  // 800 units for 400 m, from -24; once at 800 or beyond a marker stays, whatever the car does.
  for (const Step st : {Step{0, -24}, Step{100, 176}, Step{200, 376}, Step{400, 776}, Step{411, 798}, Step{412, 800},
                        Step{430, 800}, Step{100, 800}}) {
    Bars::Put(w.race->player, st.x);
    Bars::Put(bot, st.x / 2);
    w.Frames(1);
    EXPECT_NEAR(Bars::MarkerX(w.bars.vs, 1), st.marker, 1e-3f) << "player at " << st.x;
    EXPECT_NEAR(w.bars.vs->transform().GetChild(1)->gameObject().GetComponent<rl::RectTransform>()->anchoredPosition.y,
                -15.9f, 1e-4f);
  }
  EXPECT_NEAR(Bars::MarkerX(w.bars.vs, 0), 50.0f / 400 * 800 - 24, 1e-3f) << "marker 0 follows the computer car";
}

TEST(ProgressBars, TheVsBarWaitsForTheFinishAndForItsOpponent) {
  Bars w(1, false);
  w.bars.vs->SetActive(true);
  Bars::Put(w.race->player, 200);
  w.Frames(3);
  EXPECT_EQ(Bars::MarkerX(w.bars.vs, 1), -24) << "no finish yet";
  w.AddFinish();
  w.Frames(3);
  EXPECT_EQ(w.bars.vs->GetComponent<vs_yaris_mesafeleri>()->Finish, w.finishLine)
      << "looked up every frame until found";
  EXPECT_EQ(Bars::MarkerX(w.bars.vs, 1), -24) << "no opponent: the bar stays";
  w.race->_2PModeBotCar = &w.Car("bot");
  w.Frames(1);
  EXPECT_NEAR(Bars::MarkerX(w.bars.vs, 1), 376, 1e-3f);
}

TEST(ProgressBars, TheBattleBarFollowsThePlayerAndTheThreeCars) {
  Bars w(2);
  for (int i = 0; i < 3; ++i) {
    w.race->_4PModeCars[static_cast<size_t>(i)] = &w.Car("bot" + std::to_string(i));
    Bars::Put(w.race->_4PModeCars[static_cast<size_t>(i)], 100.0f * static_cast<float>(i + 1));
  }
  Bars::Put(w.race->player, 50);
  w.bars.battle->SetActive(true);
  w.Frames(1);
  EXPECT_NEAR(Bars::MarkerX(w.bars.battle, 3), 76, 1e-3f);
  EXPECT_NEAR(Bars::MarkerX(w.bars.battle, 2), 176, 1e-3f);
  EXPECT_NEAR(Bars::MarkerX(w.bars.battle, 1), 376, 1e-3f);
  EXPECT_NEAR(Bars::MarkerX(w.bars.battle, 0), 576, 1e-3f);
}

TEST(ProgressBars, TheBattleBarLooksTheFinishUpOnceWhenItStarts) {
  Bars w(2, false);
  w.bars.battle->SetActive(true);
  w.Frames(1);
  w.AddFinish();
  Bars::Put(w.race->player, 200);
  w.Frames(3);
  EXPECT_EQ(Bars::MarkerX(w.bars.battle, 3), -24) << "a finish that comes later is never seen";
}

/// Shows the battle bar at its creation, as the race manager does.
class shows_battle_bar final : public rl::Component {
  RL_COMPONENT(shows_battle_bar)
  rl::GameObject* bar = nullptr;
  void Awake() {
    if (bar) bar->SetActive(true);
  }
};

TEST(ProgressBars, InABattleSceneTheTrackIsLaidBeforeTheBarStarts) {
  // The scene as a race scene is built: the "Canvas" and its manager first, the bars with the HUD, the
  // stage world and its race track afterwards; the manager shows the bar at its creation.
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    World w(stage, 2);
    w.engine.RegisterScene(10 + stage, "Battle", [stage](rl::Scene& s) {
      rl::GameObject& canvas = s.CreateObject("Canvas");
      auto& race = canvas.AddComponent<oyunici>();
      race.SetEnabled(false);
      auto& shows = canvas.AddComponent<shows_battle_bar>();
      const auto bars = race_progress_ui::BuildProgressBars(s, canvas.transform(), canvas);
      shows.bar = bars.battle;
      const StageWorldDef def = LoadStageWorldDef(stage);
      const StageWorld world = BuildStageWorld(s, def);
      BuildRaceTrack(s, world, def);
      rl::GameObject& car = s.CreateObject("player");
      s.CreateObject("Chassis", &car.transform()).transform().SetPosition({300, 0, 0});
    });
    ASSERT_TRUE(w.engine.LoadSceneNow(10 + stage));
    // The manager's own set-up ran at its creation and found no vehicles: hand it the stand-in.
    FindRaceManager(*w.engine.activeScene())->player = w.engine.activeScene()->Find("player");
    w.engine.Frame(kFrame);
    rl::Scene& s = *w.engine.activeScene();
    auto* bar = s.FindObjectOfType<bat_yaris_mesafeleri>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Finish, nullptr) << "the battle bar found the finish";
    const float xFinish = bar->Finish->transform().GetChild(0)->position().x;
    EXPECT_GT(xFinish, 400) << "the finish stands at the end of the laid track";
    const float marker =
        bar->transform().GetChild(3)->gameObject().GetComponent<rl::RectTransform>()->anchoredPosition.x;
    EXPECT_NEAR(marker, 300 / xFinish * 800 - 24, 0.01f);
  }
}

} // namespace
} // namespace world_test
