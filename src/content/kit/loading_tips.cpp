/*
 * Stacks one hidden card per tip on the same spot near the bottom of the screen and lists them in
 * the picker, so a new entry in the tip table needs no other change.
 */
#include "content/kit/loading_tips.h"

#include <string>

#include "content/kit/ui_kit.h"
#include "platform/scene.h"
#include "world/cleanup/loading_rastgele.h"

namespace kit {

namespace {

constexpr const char* kTips[] = {
    "In the air, let go of the gas: braking tips the nose down.",
    "Low on fuel? A can drops onto the road ahead of you.",
    "The magnet pulls in the coins close by while you drive forward.",
    "Every map pays a growing bonus each time you pass its distance mark.",
    "Nitro gives a hard push; 4x4 drives every wheel for a while.",
    "Flips in the air add a stunt bonus to the end of the run.",
};

} // namespace

void AddLoadingTips(rl::Scene& s, rl::GameObject& screen) {
  rl::GameObject& tips = Rect(s, &screen.transform(), "Tips", {0.5f, 0}, {0, 120}, {860, 90});
  auto& picker = screen.AddComponent<loading_rastgele>();
  int i = 0;
  for (const char* tip : kTips) {
    rl::GameObject& card =
        Panel(s, &tips.transform(), "Tip" + std::to_string(i++), {0.5f, 0.5f}, {0, 0}, {860, 90}, kShade, 18);
    Label(s, &card.transform(), "Caption", "TIP", 22, {0, 0.5f}, {56, 0}, {80, 40}, rl::TextAlign::Center, kGold);
    // The text spans 100 to 840 of the card's 860 units, clear of the caption, which ends at 96.
    Label(s, &card.transform(), "Text", tip, 24, {0.5f, 0.5f}, {40, 0}, {740, 70});
    card.SetActive(false);
    // The picker keeps plain pointers, so the cards must live as long as it may use them.
    picker.loading_panel.push_back(&card);
  }
}

} // namespace kit
