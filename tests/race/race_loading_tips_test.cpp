// The race's loading cover shows one driving tip, drawn at random, each time it comes up.
#include <algorithm>
#include <set>
#include <string>

#include "platform/random.h"
#include "race_fixture.h"
#include "world/cleanup/loading_rastgele.h"

namespace race_test {
namespace {

using RaceLoadingTips = RaceFixture;

TEST_F(RaceLoadingTips, TheCoverComesUpWithOneTipAndDifferentCoversCanShowDifferentTips) {
  std::set<std::string> shown;
  for (int seed = 1; seed <= 12; ++seed) {
    // Seeded before the scene loads, so the draw that follows is repeatable and each of the twelve
    // passes starts from a different seed.
    rl::Random::Seed(static_cast<uint64_t>(seed));
    oyunici& r = Load(1);
    rl::Transform* tips = r.loading_screen->transform().Find("Tips");
    ASSERT_NE(tips, nullptr);
    // Reads activeSelf and not activeInHierarchy: under a cover that is still down nothing is
    // active in the hierarchy, so the "hidden" check below would pass without proving anything.
    auto active = [&] {
      std::vector<std::string> on;
      for (rl::Transform* t : tips->children())
        if (t->gameObject().activeSelf()) on.push_back(t->gameObject().name());
      return on;
    };
    EXPECT_TRUE(active().empty()) << "hidden until the cover comes up";
    r.loading_screen->SetActive(true);
    const auto on = active();
    ASSERT_EQ(on.size(), 1u);
    shown.insert(on[0]);
  }
  // The set folds repeats together, so twelve covers must have shown at least three different
  // tips.
  EXPECT_GT(shown.size(), 2u) << "the tip is drawn, not fixed";
}

} // namespace
} // namespace race_test
