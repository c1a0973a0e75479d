// Missions: the mission table and its cards' texts, buying the panel, choosing a mission, the locks by
// progress, and the menu refusing a mission the race cannot play.
#include <string>
#include <vector>

#include "helpers/ui_rects.h"
#include "menu/menu_fixture.h"
#include "menu/mission_rules.h"
#include "menu/mission_swipe_menu.h"

namespace {

using menu_test::MenuFixture;
namespace mr = menu_rules;

// Take hands over the captured lines and empties the capture, as the fixture's SetUp relies on. A
// second call therefore does not find a line logged before the first, even when the first looked
// for something else.
bool Logged(const std::string& part) {
  for (const std::string& line : rl::LogCapture::Take()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// Each write ends in a space, the last one too, which is why the expected rows end in one. Mission
// writes hold numbers only; a text value would make std::get throw.
std::string Shown(const std::vector<rl::StoreWrite>& writes) {
  std::string out;
  for (const rl::StoreWrite& w : writes) out += std::string(w.key) + "=" + std::to_string(std::get<int>(w.value)) + " ";
  return out;
}

TEST(MissionRules, EachMissionWritesItsRowInOrder) {
  // The row's position is the mission's number. Tur decides which keys come with it: 1 has coins
  // and a time, 2 has Yapay_select, 3 has a distance and a time, 5 has particle and a time.
  const char* rows[mr::kMissionCount] = {
      "Tur=2 Yapay_select=1 Kazanil_money=5000 ",
      "Tur=1 oyun_zaman=120 coins=1500 Kazanil_money=7000 ",
      "Tur=3 oyun_zaman=40 yol_metre=265 Kazanil_money=10000 ",
      "Tur=5 particle=10 oyun_zaman=150 Kazanil_money=13000 ",
      "Tur=2 Yapay_select=3 Kazanil_money=16000 ",
      "Tur=3 oyun_zaman=40 yol_metre=450 Kazanil_money=18000 ",
      "Tur=1 oyun_zaman=120 coins=3500 Kazanil_money=20000 ",
      "Tur=5 oyun_zaman=200 particle=20 yol_metre=300 Kazanil_money=22000 ",
      "Tur=2 Yapay_select=5 Kazanil_money=24000 ",
      "Tur=1 oyun_zaman=120 coins=5000 Kazanil_money=26000 ",
      "Tur=1 oyun_zaman=100 coins=4500 Kazanil_money=28000 ",
      "Tur=5 oyun_zaman=120 particle=23 Kazanil_money=30000 ",
      "Tur=2 Yapay_select=7 Kazanil_money=32000 ",
      "Tur=2 Yapay_select=8 Kazanil_money=35000 ",
      "Tur=5 oyun_zaman=120 particle=32 Kazanil_money=38000 ",
      "Tur=2 Yapay_select=9 Kazanil_money=42000 ",
      "Tur=1 oyun_zaman=120 coins=8000 Kazanil_money=45000 ",
      "Tur=2 Yapay_select=10 Kazanil_money=50000 ",
  };
  for (int i = 0; i < mr::kMissionCount; ++i) EXPECT_EQ(Shown(mr::MissionWrites(i)), rows[i]) << "mission " << i;
  // 18 is the first number past the table. An index outside it gives no writes at all, so choosing
  // such a mission leaves the previous mission's keys in the store.
  EXPECT_TRUE(mr::MissionWrites(18).empty());
  EXPECT_TRUE(mr::MissionWrites(-1).empty());
}

// The texts use the same numbers the mission writes: mission 1 has coins=1500 and oyun_zaman=120.
// Mission 7 also writes yol_metre=300, but its card speaks of gems and time only.
TEST(MissionRules, CardsSayWhatToDo) {
  const std::pair<int, const char*> texts[] = {
      {0, "Beat the Rover to the finish"}, {1, "Collect 1,500 coins in 120 s"}, {2, "Drive 265 m in 40 s"},
      {3, "Collect 10 gems in 150 s"},     {7, "Collect 20 gems in 200 s"},     {16, "Collect 8,000 coins in 120 s"}};
  for (const auto& [i, text] : texts) EXPECT_EQ(mr::MissionText(i, "Rover"), text) << i;
  EXPECT_EQ(mr::MissionText(18, "Rover"), "");
}

// The number of missions done is also the index of the next open one, so it serves as the card's
// index, held within 0 to 17. After all 18 the last card stays in view.
TEST(MissionRules, TheCarouselShowsTheNewestOpenMission) {
  const std::pair<int, int> cards[] = {{0, 0}, {5, 5}, {17, 17}, {18, 17}, {40, 17}, {-3, 0}};
  for (const auto& [completed, card] : cards) EXPECT_EQ(mr::NewestMissionCard(completed), card) << completed;
}

class Missions : public MenuFixture {};

// Exactly 200,000 is refused, and 200,001 buys the panel and leaves 1 coin.
TEST_F(Missions, ThePanelCostsStrictlyMoreThan200000) {
  const std::pair<int, bool> balances[] = {{199999, false}, {200000, false}, {200001, true}, {900000, true}};
  for (const auto& [money, bought] : balances) {
    SCOPED_TRACE(money);
    prefs::DeleteAll();
    Returning(money);
    Mainmenu& m = OpenReady();
    ASSERT_TRUE(m.missionsPanelButtoLocket->activeSelf());
    m.missionPanelBuy();
    EXPECT_EQ(prefs::GetInt("Mission_Buy"), bought ? 1 : 0);
    EXPECT_EQ(prefs::GetInt("Money"), bought ? money - 200000 : money);
    EXPECT_EQ(m.missionsPanelButtoLocket->activeSelf(), !bought);
    EXPECT_EQ(Popups(), 0) << "no popup either way";
    // The 900,000 case gives this its weight: 700,000 coins remain, enough to pay again, so only
    // the stored purchase can stop a second charge.
    m.missionPanelBuy(); // a second purchase takes nothing
    EXPECT_EQ(prefs::GetInt("Money"), bought ? money - 200000 : money);
  }
}

// Two missions in a row on one store: keys that both write take the later value, as oyun_zaman
// goes from 120 to 150, and keys of the earlier one alone stay, as coins does. The stage passed to
// mission_xselect ends up in SaveMap.
TEST_F(Missions, ChoosingAMissionWritesItsKeysAndLeavesOthersAlone) {
  Returning();
  Mainmenu& m = OpenReady();
  m.mission_deg(1);
  m.mission_xselect(2);
  m.mission_deg(3);
  m.mission_xselect(4);
  EXPECT_EQ(prefs::GetInt("SaveMap"), 4);
  EXPECT_EQ(prefs::GetInt("Oyun_modu"), 6);
  EXPECT_EQ(prefs::GetInt("Mission"), 3);
  EXPECT_EQ(prefs::GetInt("Tur"), 5);
  EXPECT_EQ(prefs::GetInt("particle"), 10);
  EXPECT_EQ(prefs::GetInt("oyun_zaman"), 150);
  EXPECT_EQ(prefs::GetInt("coins"), 1500) << "mission 3 does not touch mission 1's coins";
  EXPECT_EQ(prefs::GetInt("Kazanil_money"), 13000);
  m.mission_deg(17);
  m.mission_xselect(5);
  EXPECT_EQ(prefs::GetInt("Tur"), 2);
  EXPECT_EQ(prefs::GetInt("Yapay_select"), 10);
  EXPECT_EQ(prefs::GetInt("Kazanil_money"), 50000);
}

// With 5 missions done, cards 0 to 4 carry the done mark, card 5 is open without one, and 6 to 17
// are locked. With 18 done, each card has its mark and no lock is left.
TEST_F(Missions, LocksFollowTheMissionsDone) {
  for (const int completed : {0, 5, 17, 18}) {
    SCOPED_TRACE(completed);
    prefs::DeleteAll();
    Returning();
    prefs::SetInt("Completed_mission", completed);
    Mainmenu& m = OpenReady();
    Frames(2);
    ASSERT_EQ(m.MissionsButtonLocket.size(), 18u);
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(m.MissionsButtonLocket[static_cast<size_t>(i)]->activeSelf(), i > completed) << "lock " << i;
      EXPECT_EQ(m.missionDoneMarks[static_cast<size_t>(i)]->activeSelf(), i < completed) << "done " << i;
    }
  }
}

TEST_F(Missions, ALockedCardIsCoveredWholeByAnOpaqueCover) {
  // A see-through cover let the task's lines show behind the "finish mission N first" hint.
  Returning();
  Mainmenu& m = OpenReady();
  Frames(2);
  // No mission is completed in this store, so card 1 is the first locked one.
  const rl::GameObject* lock = m.MissionsButtonLocket[1];
  ASSERT_TRUE(lock && lock->activeSelf());
  const rl::Transform* face = lock->transform().parent()->Find("Face");
  ASSERT_NE(face, nullptr);
  const rl::Image* cover = lock->GetComponent<rl::Image>();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->color.a, 1.0f);
  // The rectangles hold x, y, width and height. The cover must reach at least as far as the face
  // on all four sides, so x + z and y + w are compared for the far edges.
  const glm::vec4 c = ui_rects::RectOf(*lock), f = ui_rects::RectOf(face->gameObject());
  EXPECT_LE(c.x, f.x);
  EXPECT_LE(c.y, f.y);
  EXPECT_GE(c.x + c.z, f.x + f.z);
  EXPECT_GE(c.y + c.w, f.y + f.w);
}

// A mission past the table, or one of a type the race cannot play, would start a race with another
// mission's leftovers: Play and mission_son keep the menu, on the missions panel's last card.
TEST_F(Missions, NoBrokenMissionIsStarted) {
  struct Case {
    const char* what;
    int mission;
    int staleTur;
    bool throughPlay;
  };
  // Missions 18 and 25 write no row, so Tur keeps the stale 2 or 1, types that can be played; the
  // refusal has to come from the mission's number. The last case is the reverse: a valid mission
  // with a type of 0.
  const Case cases[] = {{"mission 18 by Play", 18, 2, true},
                        {"mission 18 at once", 18, 2, false},
                        {"mission 25", 25, 1, true},
                        {"a type the race cannot play", 2, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs::DeleteAll();
    Returning();
    prefs::SetInt("Completed_mission", 18);
    prefs::SetInt("Tur", c.staleTur);
    Mainmenu& m = OpenReady();
    m.mission_deg(c.mission);
    m.mission_xselect(3);
    // This has to follow the selection, because mission 2 writes Tur=3 itself and would cover up
    // the damaged value.
    if (c.mission == 2) prefs::SetInt("Tur", c.staleTur); // a damaged type
    if (c.throughPlay)
      m.PlayButton();
    else
      m.mission_son(3);
    EXPECT_FALSE(Active(m.loading_screen));
    EXPECT_TRUE(Active(m.missionsPanel));
    EXPECT_TRUE(Logged("cannot be played"));
    // Nine seconds give a wrongly started race time to replace the menu, and the carousel time to
    // scroll to its last card.
    Seconds(9);
    EXPECT_EQ(scene().name(), "MainMenu");
    auto* row = m.missionsPanel->GetComponentInChildren<MissionSwipeMenu>();
    EXPECT_GT(row->scroll_pos, 0.97f) << "the carousel went to the last card";
    EXPECT_TRUE(m.missionDoneMarks.back()->activeSelf()) << "which shows the last mission completed";
  }
}

TEST_F(Missions, AMissionStartsInItsStage) {
  Returning();
  Mainmenu& m = OpenReady();
  m.missions_open();
  EXPECT_EQ(prefs::GetInt("Oyun_modu"), 6);
  m.mission_deg(0);
  m.mission_xselect(2);
  // The fixture registers stage i under kRaces[i - 1], so stage 2 is the second name there. A
  // valid mission changes the scene within one frame, after which the menu is gone and only the
  // scene's name and the store are read.
  m.mission_son(2);
  Frames(1);
  EXPECT_EQ(scene().name(), "Desert");
  EXPECT_EQ(prefs::GetInt("SaveMap"), 2);
}

} // namespace
