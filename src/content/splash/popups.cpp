/*
 * Builds the pop-ups' objects and connects them to PopupManager. The loading pop-up has to exist
 * first, because BuildPopup takes it as the template its manager refers to. The buttons act
 * through the manager on the pop-up's own object.
 */
#include "content/splash/popups.h"

#include "content/kit/ui_kit.h"
#include "foundation/scene_flow/popup_manager.h"
#include "platform/scene.h"

using namespace kit;

rl::GameObject& BuildLoadingPopup(rl::Scene& s, rl::Transform* parent) {
  rl::GameObject& popup = Fill(s, parent, "LoadingPopup");
  AddImage(popup, kShade, 0, true);
  Panel(s, &popup.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {420, 140}, kCard, 18);
  Label(s, &popup.transform(), "Text", "LOADING...", 40, {0.5f, 0.5f}, {0, 0}, {400, 60});
  popup.SetActive(false);
  return popup;
}

PopupManager& BuildPopup(rl::Scene& s, rl::Transform* parent, const std::string& name, const std::string& title,
                         bool rewarded, rl::GameObject& loadingTemplate, const std::string& goScene) {
  rl::GameObject& popup = Fill(s, parent, name);
  AddImage(popup, kShade, 0, true);
  rl::GameObject& panel = Panel(s, &popup.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {620, 360}, kCard, 20);
  rl::Transform* p = &panel.transform();
  Label(s, p, "Title", title, 40, {0.5f, 1}, {0, -60}, {580, 60});
  auto& m = popup.AddComponent<PopupManager>();
  m.m_isRewarded = rewarded;
  // Only the address is kept, so the template must last as long as a pop-up that may still spawn
  // it.
  m.m_LoadingPopup = &loadingTemplate;
  m.m_GainedText = &Label(s, p, "GainedText", "0", 44, {0.5f, 0.5f}, {0, 10}, {400, 60}, rl::TextAlign::Center, kGold);
  rl::GameObject& completed =
      Label(s, p, "Completed", "COMPLETED", 26, {0.5f, 0.5f}, {0, 60}, {400, 40}, rl::TextAlign::Center, kGreen)
          .gameObject();
  rl::GameObject& failed =
      Label(s, p, "Failed", "FAILED", 26, {0.5f, 0.5f}, {0, 60}, {400, 40}, rl::TextAlign::Center, kRed).gameObject();
  // Both result labels sit at the same spot, so only one may be active at a time; a new pop-up
  // starts with "COMPLETED" showing.
  failed.SetActive(false);
  m.m_Completed = &completed;
  m.m_Failed = &failed;
  // The target is `popup`, not the panel, because PopupManager sits there. Both buttons name their
  // method as text, so renaming one in PopupManager means changing it here too.
  Button(s, p, "CloseButton", "CLOSE", {0.5f, 0}, {-140, 60}, {220, 64}, popup, "DestroyPopup", {}, kGrey);
  Button(s, p, "GoButton", "MENU", {0.5f, 0}, {140, 60}, {220, 64}, popup, "DestroyGoScene", goScene, kGreen);
  return m;
}
