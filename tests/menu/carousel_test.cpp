// The card carousels: the snap rule as a table, then SwipeMenu, _2PSwipeMenu and MissionSwipeMenu on a
// small row of cards (a scroll bar and n empty cards) stepped with the headless clock.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/prefs.h"
#include "menu/carousel_rules.h"
#include "menu/mission_swipe_menu.h"
#include "menu/swipe_menu.h"
#include "menu/swipe_menu_2p.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

TEST(SnapRule, CardsAndTheirRanges) {
  // Five cards divide the bar into four gaps of 0.25, so card 3 lies at 0.75 and half a gap is
  // 0.125.
  EXPECT_FLOAT_EQ(carousel::CardPos(3, 5), 0.75f);
  EXPECT_FLOAT_EQ(carousel::HalfGap(5), 0.125f);
  struct Row {
    float scroll;
    int n, card;
  };
  // A card's range excludes its edges, so an exact midpoint such as 0.125 belongs to no card and
  // gives -1, as does a scroll beyond the outer cards' ranges. With 18 cards the gap is 1/17: card
  // 16 lies near 0.941 and reaches to about 0.9706, so 0.97 is still its own.
  const Row rows[] = {{0.0f, 5, 0},  {0.1f, 5, 0},    {0.124f, 5, 0}, {0.125f, 5, -1}, {0.126f, 5, 1},
                      {0.49f, 5, 2}, {0.625f, 5, -1}, {1.0f, 5, 4},   {1.2f, 5, -1},   {-0.2f, 5, -1},
                      {0.5f, 2, -1}, {0.49f, 2, 0},   {0.51f, 2, 1},  {0.99f, 18, 17}, {0.97f, 18, 16}};
  for (const Row& r : rows) EXPECT_EQ(carousel::CardInRange(r.scroll, r.n), r.card) << r.scroll << " of " << r.n;
  // Stored indices outside the row are clamped to its first or last card.
  const std::pair<int, int> stored[] = {{-1, 0}, {0, 0}, {4, 4}, {5, 4}, {18, 4}};
  for (const auto& [index, card] : stored) EXPECT_EQ(carousel::NearestCard(index, 5), card) << index;
}

class Carousels : public ::testing::Test {
protected:
  void SetUp() override {
    prefs::Use(nullptr);
    // The tests here run on prefs without a store of their own, so keys set by an earlier test
    // have to be cleared.
    prefs::DeleteAll();
    rl::Input::Reset();
    engine_ = std::make_unique<rl::Engine>();
    engine_->onInput = [] { rl::Input::BeginFrame(); };
    s = &engine_->NewEmptyScene("Row", 0);
    canvas = &s->CreateObject("Canvas");
    canvas->AddComponent<rl::RectTransform>();
    canvas->AddComponent<rl::Canvas>();
    rl::GameObject& b = s->CreateObject("ScrollBar", &canvas->transform());
    b.AddComponent<rl::RectTransform>();
    bar = &b.AddComponent<rl::Scrollbar>();
    loading = &s->CreateObject("Loading", &canvas->transform());
    loading->SetActive(false);
  }
  // Tests with several cases also call this and SetUp() themselves to start each case on a fresh
  // scene. References to rows from before that are dead.
  void TearDown() override {
    engine_.reset();
    rl::Input::Reset();
  }
  rl::GameObject& Cards(int n) {
    rl::GameObject& row = s->CreateObject("Cards", &canvas->transform());
    row.AddComponent<rl::RectTransform>();
    for (int i = 0; i < n; ++i)
      s->CreateObject("Card" + std::to_string(i), &row.transform()).AddComponent<rl::RectTransform>();
    return row;
  }
  template <class T>
  T& Row(int n) {
    auto& c = Cards(n).AddComponent<T>();
    // The references are filled in after the component is added, so no frame may run before this
    // function returns.
    c.scrollBar = &bar->gameObject();
    c.LoadingPanel = loading;
    return c;
  }
  float Scale(int card) { return s->FindPath("Canvas/Cards/Card" + std::to_string(card))->transform().localScale().x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 120);
  }
  void Hold(bool down) { rl::Input::SetPointer({640, 360}, down); }

  std::unique_ptr<rl::Engine> engine_;
  rl::Scene* s = nullptr;
  rl::GameObject* canvas = nullptr;
  rl::Scrollbar* bar = nullptr;
  rl::GameObject* loading = nullptr;
};

// Stage 3 chosen last: the carousel glides to its card (the third) and that card alone grows.
TEST_F(Carousels, SwipeMenuGlidesToTheStoredStage) {
  // Stages count from 1 and cards from 0, so stage 3 is card 2. Stage 9 is past the row and ends
  // on the last card, and 0 ends on the first.
  const std::pair<int, int> stored[] = {{3, 2}, {1, 0}, {5, 4}, {9, 4}, {0, 0}};
  for (const auto& [saveMap, card] : stored) {
    SCOPED_TRACE(saveMap);
    TearDown();
    SetUp();
    prefs::SetInt("SaveMap", saveMap);
    auto& row = Row<SwipeMenu>(5);
    Frames(240);
    EXPECT_NEAR(bar->value(), carousel::CardPos(card, 5), 1e-3);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Scale(i), i == card ? 1.5f : 1.0f, 1e-3) << "card " << i;
    EXPECT_EQ(row.pos.size(), 5u);
    EXPECT_FALSE(row.touch);
  }
}

TEST_F(Carousels, AfterADragTheRowSnapsToTheNearerCardAndAMidpointStays) {
  // Cards are 0.25 apart. 0.30 is nearest to 0.25 and 0.45 to 0.5, but 0.375 is the exact
  // midpoint, in no card's range, so nothing pulls the row away.
  const std::pair<float, float> releases[] = {{0.30f, 0.25f}, {0.45f, 0.5f}, {0.375f, 0.375f}};
  for (const auto& [at, rest] : releases) {
    SCOPED_TRACE(at);
    TearDown();
    SetUp();
    prefs::SetInt("SaveMap", 1);
    auto& row = Row<SwipeMenu>(5);
    // Lets the opening glide to the stored stage finish, so that it can't be mistaken for the snap
    // after the drag.
    Frames(120);
    Hold(true);
    bar->SetValue(at);
    Frames(6);
    EXPECT_TRUE(row.touch);
    Hold(false);
    Frames(600);
    EXPECT_NEAR(bar->value(), rest, 2e-3);
  }
}

TEST_F(Carousels, WhileLoadingAHeldPointerDoesNotDrag) {
  prefs::SetInt("SaveMap", 2);
  auto& row = Row<SwipeMenu>(5);
  loading->SetActive(true);
  Hold(true);
  // 0.1 lies in card 0's range. If the held pointer counted as a drag, the row would settle at 0
  // and not at stage 2's card, 0.25.
  bar->SetValue(0.1f);
  Frames(240);
  EXPECT_FALSE(row.touch);
  EXPECT_NEAR(bar->value(), 0.25f, 1e-3) << "it glided to the stored stage regardless";
}

TEST_F(Carousels, TheVsRowSettlesOnTheNearestCard) {
  prefs::SetInt("SaveMap", 4);
  Row<_2PSwipeMenu>(5);
  Hold(true);
  // 0.7 is between 0.625 and 0.875, the range of card 3, which lies at 0.75.
  bar->SetValue(0.7f);
  Frames(6);
  Hold(false);
  Frames(240);
  EXPECT_NEAR(bar->value(), 0.75f, 1e-3) << "the stored stage does not matter";
  EXPECT_NEAR(Scale(3), 1.5f, 1e-3);
  EXPECT_NEAR(Scale(4), 1.0f, 1e-3);
}

TEST_F(Carousels, TheMissionRowOpensOnTheNewestMissionOrTheLastOne) {
  // The completed count is used directly as a card index, unlike the stage above: 5 opens card 5.
  // With all 18 done there is no card 18, so the last one, 17, is shown.
  const std::pair<int, int> done[] = {{5, 5}, {18, 17}};
  for (const auto& [completed, card] : done) {
    SCOPED_TRACE(completed);
    TearDown();
    SetUp();
    prefs::SetInt("Completed_mission", completed);
    auto& row = Row<MissionSwipeMenu>(18);
    Frames(600);
    EXPECT_NEAR(bar->value(), carousel::CardPos(card, 18), 1e-3);
    EXPECT_NEAR(Scale(card), 1.2f, 1e-3);
    // Looks at the left neighbour, which exists even for the last card; only card 0 would need the
    // one on its right.
    EXPECT_NEAR(Scale(card == 0 ? 1 : card - 1), 0.8f, 1e-3);
    // Dragged away, then sent back: it glides to the newest mission again.
    Hold(true);
    bar->SetValue(0.0f);
    Frames(6);
    Hold(false);
    Frames(600);
    // Without a request the row stays where the drag left it, so the glide checked next can only
    // come from MissionDegis().
    EXPECT_NEAR(bar->value(), 0.0f, 1e-3);
    row.MissionDegis();
    Frames(600);
    EXPECT_NEAR(bar->value(), carousel::CardPos(card, 18), 1e-3);
  }
}

} // namespace
