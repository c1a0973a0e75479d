// The distance label and the saved distance milestones of each map.
#include <algorithm>
#include <string>

#include "content/race_progress/progress_bars.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "world/race_progress/mesafe_uzun.h"
#include "world/race_progress/progress_rules.h"
#include "world/world_fixture.h"

namespace world_test {
namespace {

/// A single-mode run on map `map` with the milestone keys as on first launch, and the distance display.
struct Milestones : World {
  race_progress_ui::DistanceDisplay display;
  mesafe_uzun* m = nullptr;
  rl::GameObject* chassis = nullptr;

  // Writes the start values of the five maps before the display is built. Index i belongs to map i
  // + 1, so entry 0 fills the keys read back as laspositionmap1 and distancecoinmap1.
  explicit Milestones(int map, int mode = 0) : World(map, mode) {
    for (int i = 0; i < 5; ++i) {
      prefs::SetInt(prefs::keys::kLaspositionmap[static_cast<size_t>(i)],
                    race_progress::kMilestones[static_cast<size_t>(i)].first);
      prefs::SetInt(prefs::keys::kDistancecoinmap[static_cast<size_t>(i)], 0);
    }
    display = race_progress_ui::BuildDistanceDisplay(*s, canvas->transform(), *canvas);
    m = display.label->GetComponent<mesafe_uzun>();
    rl::GameObject& root = s->CreateObject("car");
    chassis = &s->CreateObject("Chassis", &root.transform());
    race->player = &root;
    race->Chassis = chassis;
    race->Scene_val = map;
    // The label measures from this x, so chassis x 96 reads as 100 M. Milestones compare the
    // chassis x itself: at 199.5 the label says 203 M, yet the 200 milestone is still unpaid.
    race->ilk_pos = {-4, 1, 0};
    // Payment needs the gas released to the player; with this false the run counts as before GO
    // and pays nothing.
    race->isgas = true;
  }
  // Moves the chassis there at once, without passing the points between, then runs physics steps
  // so the display can react. At most one milestone is paid per step, so a test that counts
  // payments passes its own number of steps.
  void DriveTo(float x, int steps = 2) {
    chassis->transform().SetPosition({x, 1, 0});
    Steps(steps);
  }
  [[nodiscard]] std::string Banner() const {
    return m->distanceCompletedText->text() + " | " + m->travelDistanceText->text();
  }
  [[nodiscard]] std::string Label() const { return display.label->GetComponent<rl::Text>()->text(); }
};

TEST(ProgressMilestone, MapOneFromAFreshStorePays3500At200And7000At450) {
  Milestones w(1);
  w.DriveTo(199.5f);
  EXPECT_EQ(w.race->distancecoinss, 0);
  // 199.5 + 4 is 203.5, and the label drops the fraction.
  EXPECT_EQ(w.Label(), "203 M / 200 M ");
  w.DriveTo(200);
  // The banner tells the bonus just paid and the next target: 200 + 250 = 450.
  EXPECT_EQ(w.Banner(), "Distance Completed! Bonus: +3500 | Travel Distance: 450 mt");
  EXPECT_EQ(prefs::GetInt("laspositionmap1"), 450);
  EXPECT_EQ(prefs::GetInt("distancecoinmap1"), 3500);
  EXPECT_EQ(w.race->distancecoinss, 3500);
  EXPECT_EQ(w.Label(), "204 M / 450 M ");
  EXPECT_TRUE(w.m->distanceCompletedText->GetComponent<rl::Animation>()->isPlaying());
  w.DriveTo(449);
  EXPECT_EQ(w.race->distancecoinss, 3500);
  w.DriveTo(450);
  // The bonus grows by 3500 with each milestone, so the second pays 3500 + 3500 = 7000.
  EXPECT_EQ(w.Banner(), "Distance Completed! Bonus: +7000 | Travel Distance: 700 mt");
  // The run's total adds up the payments, 3500 + 7000, while the saved key holds the latest bonus
  // alone.
  EXPECT_EQ(w.race->distancecoinss, 10500);
  EXPECT_EQ(prefs::GetInt("distancecoinmap1"), 7000);
}

TEST(ProgressMilestone, TheBannerShowsEachMilestoneForAFewSecondsThenClearsTheView) {
  Milestones w(1);
  const auto* shade = w.display.banner->GetComponent<rl::CanvasGroup>();
  ASSERT_NE(shade, nullptr);
  w.DriveTo(100);
  EXPECT_EQ(shade->alpha, 0) << "nothing to tell yet";
  w.DriveTo(200);
  EXPECT_EQ(shade->alpha, 1);
  w.Steps(120); // 2.4 s
  EXPECT_EQ(shade->alpha, 1);
  // Now 240 steps, 4.8 s, have gone by since the banner came up, enough for both hold and fade.
  w.Steps(120);
  EXPECT_EQ(shade->alpha, 0) << "gone after its hold and fade";
  w.DriveTo(450);
  EXPECT_EQ(shade->alpha, 1) << "back for the next milestone";
}

TEST(ProgressMilestone, EachMapMovesByItsOwnStepAndBonusOneMilestonePerStep) {
  for (int map = 1; map <= 5; ++map) {
    SCOPED_TRACE(map);
    const race_progress::MilestoneRow row = race_progress::kMilestones[static_cast<size_t>(map - 1)];
    Milestones w(map);
    const std::string l = "laspositionmap" + std::to_string(map), b = "distancecoinmap" + std::to_string(map);
    w.DriveTo(static_cast<float>(row.first - 1));
    EXPECT_EQ(prefs::GetInt(l), row.first);
    w.DriveTo(static_cast<float>(row.first));
    EXPECT_EQ(prefs::GetInt(l), row.first + row.step);
    EXPECT_EQ(prefs::GetInt(b), row.bonus);
    // Three milestones behind at once are paid one per physics step.
    w.DriveTo(static_cast<float>(row.first + 3 * row.step), 1);
    // The chassis has reached first + 3 * step, but one step pays one milestone and moves the
    // target on by one.
    EXPECT_EQ(prefs::GetInt(l), row.first + 2 * row.step);
    w.Steps(5);
    // Two of the five steps pay the remaining milestones. The target then lies one step ahead of
    // the chassis, so the other three pay nothing.
    EXPECT_EQ(prefs::GetInt(l), row.first + 4 * row.step);
    EXPECT_EQ(prefs::GetInt(b), 4 * row.bonus);
    // The bonuses paid were 1, 2, 3 and 4 times the row's bonus; on map 1 that makes 10 * 3500 =
    // 35000.
    EXPECT_EQ(w.race->distancecoinss, row.bonus * (1 + 2 + 3 + 4));
  }
}

TEST(ProgressMilestone, PaidOnlyInSingleModeDuringALiveRun) {
  struct Case {
    const char* what;
    int mode;
    bool isgas, olme, benzindip, finished;
  };
  // Every case departs from a paying run in one condition, so a failure points at the check that
  // let the payment through.
  for (const Case c :
       {Case{"vs", 1, true, false, false, false}, Case{"battle", 2, true, false, false, false},
        Case{"mission", 6, true, false, false, false}, Case{"before GO", 0, false, false, false, false},
        Case{"after the driver's death", 0, true, true, false, false},
        Case{"on an empty tank", 0, true, false, true, false}, Case{"after a finish", 0, true, false, false, true}}) {
    SCOPED_TRACE(c.what);
    Milestones w(1, c.mode);
    w.race->isgas = c.isgas;
    w.race->olme = c.olme;
    w.race->benzindip = c.benzindip;
    w.race->finished = c.finished;
    // Well past the 200 milestone, so distance cannot be what holds the payment back.
    w.DriveTo(300);
    EXPECT_EQ(prefs::GetInt("laspositionmap1"), 200);
    EXPECT_EQ(prefs::GetInt("distancecoinmap1"), 0);
    EXPECT_EQ(w.race->distancecoinss, 0);
    EXPECT_EQ(w.m->distanceCompletedText->text(), "");
    EXPECT_EQ(w.Label(), "304 M / 200 M ") << "the label still counts";
  }
}

TEST(ProgressMilestone, AStoreWithoutTheFirstRunKeysStartsAtTheMapsFirstMilestone) {
  // A store that skipped the first-run defaults reads 0 (or holds any value below the first milestone):
  // the run must not pay a milestone at every step from the start line.
  struct Case {
    const char* what;
    int milestone, bonus;
    int wantBonusAtFirst; // paid on reaching the map's first milestone
  };
  for (const Case c : {Case{"keys never written", 0, 0, 3500}, Case{"negative milestone", -900, 0, 3500},
                       Case{"just below the first", 199, 0, 3500}, Case{"negative bonus", 200, -70000, 3500},
                       Case{"a later milestone stays", 700, 7000, 0}}) {
    SCOPED_TRACE(c.what);
    Milestones w(1);
    // Overwrites the constructor's values before the first physics step, so the display has to
    // cope with them as it finds them in the store.
    prefs::SetInt("laspositionmap1", c.milestone);
    prefs::SetInt("distancecoinmap1", c.bonus);
    w.DriveTo(5, 3);
    EXPECT_EQ(w.race->distancecoinss, 0);
    EXPECT_EQ(w.m->distanceCompletedText->text(), "");
    // Values below 200 are raised to 200 and saved, while 700 stays because a returning player's
    // progress must not be lost.
    EXPECT_EQ(prefs::GetInt("laspositionmap1"), std::max(c.milestone, 200));
    w.DriveTo(200);
    // A bonus of -70000 must not be carried on, or this payment would be -66500 instead of 3500.
    // With the milestone at 700, x = 200 pays nothing.
    EXPECT_EQ(w.race->distancecoinss, c.wantBonusAtFirst);
  }
}

TEST(ProgressMilestone, OutsideTheFiveMapsTheLabelShowsTheDistanceAlone) {
  // Map 6 has no row in the milestone table, so there is no target to print after the distance.
  Milestones w(6);
  w.DriveTo(96);
  EXPECT_EQ(w.Label(), "100 M");
  EXPECT_EQ(w.race->distancecoinss, 0);
}

} // namespace
} // namespace world_test
