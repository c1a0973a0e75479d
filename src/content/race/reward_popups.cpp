// What a reward says: the coins-doubled and ad-not-completed pop-up templates, and the badges a random
// power-up shows.
#include <string>

#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "foundation/scene_flow/popup_manager.h"
#include "race/oyunici_class.h"
#include "race/widgets/banner_fade.h"

namespace race_build {

using namespace kit;

namespace {

/// A pop-up template: a shade, a card with a title, a line and an OK button that closes it. Rewarded
/// pop-ups open one at a time; its gained-coins label is filled by whoever spawns it.
rl::GameObject& Popup(Screen& u, const char* name, const char* title, const char* line, rl::Color titleColor,
                      bool showsGain) {
  rl::GameObject& popup = DimBackdrop(u, u.root, name);
  rl::GameObject& card = Card(u, &popup.transform(), "Card", {0, 0}, {560, 320}, title);
  rl::Transform* t = &card.transform();
  t->Find("Title")->gameObject().GetComponent<rl::Text>()->color = titleColor;
  auto& m = popup.AddComponent<PopupManager>();
  m.m_isRewarded = true;
  rl::Text& gained =
      Label(u.s, t, "GainedText", "", 52, {0.5f, 0.5f}, {0, 20}, {480, 64}, rl::TextAlign::Center, kGold);
  gained.gameObject().SetActive(showsGain);
  m.m_GainedText = &gained;
  Label(u.s, t, "Line", line, 24, {0.5f, 0.5f}, {0, showsGain ? -34.0f : 10.0f}, {500, 34}, rl::TextAlign::Center,
        {0.8f, 0.85f, 0.95f, 1});
  Button(u.s, t, "CloseButton", "OK", {0.5f, 0}, {0, 52}, {200, 60}, popup, "DestroyPopup", {}, kGreen, 26);
  popup.SetActive(false);
  return popup;
}

rl::GameObject& PowerUpBadge(Screen& u, const char* name, const char* text, rl::Color color) {
  rl::GameObject& badge = Panel(u.s, u.root, name, {0.5f, 0.5f}, {0, -190}, {420, 70}, kShade, 35);
  Label(u.s, &badge.transform(), "Text", text, 34, {0.5f, 0.5f}, {0, 0}, {400, 60}, rl::TextAlign::Center, color);
  badge.AddComponent<rl::CanvasGroup>().blocksRaycasts = false;
  badge.AddComponent<BannerFade>().holdSeconds = 2.5f;
  AddAnimation(badge, "pop", 0.35f, true);
  badge.SetActive(false);
  return badge;
}

} // namespace

void BuildRewardPopups(rl::Scene& s, const RaceBuild&) {
  Screen u = ScreenOf(s);
  u.race.m_NitroReward = &PowerUpBadge(u, "m_NitroReward", "+1 NITRO", {0.45f, 0.85f, 1, 1});
  u.race.m_MagnetReward = &PowerUpBadge(u, "m_MagnetReward", "+1 MAGNET", {1, 0.45f, 0.45f, 1});
  u.race.m_4WDReward = &PowerUpBadge(u, "m_4WDReward", "+1 4x4", {0.6f, 1, 0.5f, 1});
  u.race.m_Get2XPopup = &Popup(u, "m_Get2XPopup", "COINS DOUBLED!", "added to your coins", kGold, /*showsGain=*/true);
  u.race.m_RewardFailed = &Popup(u, "m_RewardFailed", "NO REWARD", "The ad was not watched to the end.",
                                 {1, 0.45f, 0.4f, 1}, /*showsGain=*/false);
}

} // namespace race_build
