// The main menu's top row beside the advertisement banner at the top's centre: on the reference window
// and wider ones, the banner covers none of the counters or buttons.
#include <string>
#include <vector>

#include "content/splash/ad_cards.h"
#include "helpers/ui_rects.h"
#include "menu_fixture.h"
#include "platform/ui.h"
#include "services/desktop_ads.h"

namespace menu_test {
namespace {

using ui_rects::Overlap;
using ui_rects::RectOf;

class MenuLayout : public MenuFixture {
protected:
  void TearDown() override {
    rl::Screen::Reset();
    MenuFixture::TearDown();
  }
};

TEST_F(MenuLayout, TheBannerCoversNothingInTheTopRow) {
  Returning();
  OpenReady();
  rl::GameObject& holder = scene().CreateObject("Services");
  auto& ads = holder.AddComponent<DesktopAds>();
  BuildAdCards(scene(), holder, ads);
  ASSERT_TRUE(ads.banner);
  const std::vector<std::string> row = {"Brand", "Coins", "Nitro", "SettingsButton"};
  for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}, {2560, 1080}}) {
    rl::Screen::SetSize(w, h);
    const glm::vec4 banner = RectOf(*ads.banner);
    for (const std::string& name : row) {
      const rl::GameObject* o = scene().FindPath("Canvas/mainMenuPanel/" + name);
      ASSERT_NE(o, nullptr) << name;
      EXPECT_FALSE(Overlap(banner, RectOf(*o))) << name << " at " << w << "x" << h;
    }
  }
}

TEST_F(MenuLayout, TheTunePanelLeavesTheReplaysButtonAndTheNavBarClear) {
  // The panel is drawn over both and is not quite opaque: under it, the button's caption showed through.
  Returning();
  OpenReady();
  const rl::GameObject* tune = scene().FindPath("Canvas/tunePanel");
  const rl::GameObject* replays = scene().FindPath("Canvas/mainMenuPanel/ReplaysButtonHolder/ReplaysButton");
  const rl::GameObject* nav = scene().FindPath("Canvas/mainMenuPanel/NavBar");
  ASSERT_TRUE(tune && replays && nav);
  for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}, {2560, 1080}}) {
    rl::Screen::SetSize(w, h);
    EXPECT_FALSE(Overlap(RectOf(*tune), RectOf(*replays))) << w << "x" << h;
    EXPECT_FALSE(Overlap(RectOf(*tune), RectOf(*nav))) << w << "x" << h;
  }
}

TEST_F(MenuLayout, TheSettingsControlsKeepClearOfEachOtherAndTheCardsEdge) {
  // The ghost switch once sat 5 px under the card's top edge, where a title belongs.
  Returning();
  OpenReady();
  const rl::GameObject* card = scene().FindPath("Canvas/_settingsPanel/Switches");
  ASSERT_NE(card, nullptr);
  const std::vector<std::string> names = {"Switch0", "Switch1",     "Switch2",     "Switch3",        "QualityButton",
                                          "Title",   "GhostSwitch", "EraseButton", "CoinResetButton", "CloseButton"};
  constexpr float kGap = 10;
  const glm::vec4 c = RectOf(*card);
  std::vector<glm::vec4> rects;
  for (const std::string& name : names) {
    const rl::Transform* t = card->transform().Find(name);
    ASSERT_NE(t, nullptr) << name;
    const glm::vec4 r = RectOf(t->gameObject());
    EXPECT_GE(r.x, c.x + kGap) << name;
    EXPECT_GE(r.y, c.y + kGap) << name;
    EXPECT_LE(r.x + r.z, c.x + c.z - kGap) << name;
    EXPECT_LE(r.y + r.w, c.y + c.w - kGap) << name;
    rects.push_back(r);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const glm::vec4 grown{rects[i].x - kGap / 2, rects[i].y - kGap / 2, rects[i].z + kGap, rects[i].w + kGap};
      EXPECT_FALSE(Overlap(grown, rects[j])) << names[i] << " and " << names[j];
    }
  }
}

} // namespace
} // namespace menu_test
