/*
 * Lays out the loading screen and hands its `loading` component the fill image and the percentage
 * label, with the bar scaled so that progress can be given in percent.
 */
#include "content/splash/loading_screen.h"

#include "content/kit/ui_kit.h"
#include "foundation/scene_flow/loading.h"
#include "platform/scene.h"

namespace {
constexpr float kBarWidth = 640;
} // namespace

rl::GameObject& BuildLoadingScreen(rl::Scene& s, rl::Transform* parent, const std::string& name) {
  using namespace kit;
  rl::GameObject& screen = Fill(s, parent, name);
  // Switched off before `loading` is added, so that the component does not start work until the
  // screen is shown.
  screen.SetActive(false);
  AddImage(screen, {0.06f, 0.08f, 0.12f, 1}, 0, true);
  rl::Transform* t = &screen.transform();
  Label(s, t, "Title", "LOADING", 54, {0.5f, 0.5f}, {0, 80}, {800, 80});
  // 8 wider than the fill's full 640, which with the fill's offset of 4 leaves an even margin at
  // both ends.
  rl::GameObject& bar = Panel(s, t, "Bar", {0.5f, 0.5f}, {0, -10}, {kBarWidth + 8, 36}, kGrey, 10);
  // `full` is 0 to 100 wide; the scale turns 100 into the whole bar.
  rl::GameObject& full = Rect(s, &bar.transform(), "full", {0, 0.5f}, {4, 0}, {0, 28}, {0, 0.5f});
  // The scale is 640 / 100 = 6.4, so a width of 50 draws 320, half the bar.
  full.transform().SetLocalScale({kBarWidth / 100, 1, 1});
  auto& screenLoading = screen.AddComponent<loading>();
  screenLoading.full = &AddImage(full, kGold, 0);
  screenLoading.teext = &Label(s, t, "teext", "0%", 34, {0.5f, 0.5f}, {0, -70}, {300, 50});
  return screen;
}
