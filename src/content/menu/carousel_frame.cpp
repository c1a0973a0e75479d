// The frame every card carousel of the menu shares: a full-screen panel that drops in, a title, a sliding
// backdrop, the row of cards that drags sideways with its scroll bar, and the way back.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/ui_kit.h"
#include "content/menu/menu_art.h"
#include "content/menu/menu_build.h"
#include "menu/gradient_kontrol.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"
#include "platform/scroll_rect.h"
#include "platform/ui_shape.h"

namespace menu_build {

// Builds the panel hidden and without cards; CardSlot then fills the row through the returned
// Carousel. `count` must be at least 1, as it divides the scroll bar's handle size, and must match
// the number of cards added.
Carousel CarouselPanel(Screen& u, const std::string& name, const std::string& title, int count, float spacing,
                       rl::GameObject* backTo) {
  rl::GameObject& panel = Shade(u, u.root, name, 0.95f);
  rl::GameObject& body = kit::Fill(u.s, &panel.transform(), "Body");
  body.AddComponent<gradientKontrol>().speed = kDropSpeed;
  rl::Transform* b = &body.transform();
  kit::Label(u.s, b, "Title", title, 34, {0.5f, 1}, {0, -84}, {900, 46});
  // The backdrop: a faint ridge behind the cards, sliding a little as the row moves.
  rl::GameObject& map = kit::Rect(u.s, b, "Map", {0.5f, 0.5f}, {0, -40}, {1500, 260});
  auto& ridge = kit::Fill(u.s, &map.transform(), "Ridge").AddComponent<rl::UiShape>();
  for (int i = 0; i <= 40; ++i) {
    const float x = static_cast<float>(i) / 40;
    // The product of the sines stays between -1 and 1, so the ridge keeps between 0.25 and 0.65 of
    // the height.
    ridge.points.push_back({x, 0.45f + 0.2f * std::sin(x * 17) * std::sin(x * 5 + 1)});
  }
  // Two bottom corners, right then left, close the ridge line into a filled area.
  ridge.points.insert(ridge.points.end(), {{1, 0}, {0, 0}});
  ridge.color = {1, 1, 1, 0.06f};

  rl::GameObject& row = kit::Rect(u.s, b, "Row", {0.5f, 0.5f}, {0, -20}, {1280, 460});
  kit::AddImage(row, {0, 0, 0, 0}, 0, true); // catches drags between the cards
  rl::GameObject& cards = kit::Rect(u.s, &row.transform(), "Cards", {0.5f, 0.5f}, {0, 0}, {0, 0});

  rl::GameObject& bar = kit::Panel(u.s, b, "ScrollBar", {0.5f, 0}, {0, 96}, {520, 12}, {1, 1, 1, 0.15f}, 6);
  rl::GameObject& handle = kit::Panel(u.s, &bar.transform(), "Handle", {0, 0}, {0, 0}, {0, 0}, kit::kGold, 6);
  auto* handleRect = handle.GetComponent<rl::RectTransform>();
  // Anchored to the bar's full height, with no width of its own.
  handleRect->anchorMax = {0, 1};
  auto& scroll = bar.AddComponent<rl::Scrollbar>();
  scroll.handleRect = &handle;
  scroll.size = 1.0f / static_cast<float>(count);

  auto& drag = row.AddComponent<rl::ScrollRect>();
  drag.content = &cards;
  drag.horizontalScrollbar = &scroll;
  // Card 0 starts in the centre, so reaching the last one takes one spacing less than the count: 5
  // cards at 300 travel 1200, and the handle covers 0.2 of the bar.
  drag.contentTravel = spacing * static_cast<float>(count - 1);

  rl::GameObject& back = MenuButton(u, b, "BackButton", "BACK", {0, 0}, {150, 60}, {200, 64}, "click", {}, kit::kGrey);
  Toggles(back, {backTo}, {&panel});
  panel.SetActive(false);
  return {panel, b, cards, bar, map, back};
}

// Slots hang on the moving content, so they slide with the drag. Pass the same spacing as to
// CarouselPanel, or the travel will not end on the last card.
rl::GameObject& CardSlot(Screen& u, Carousel& c, int i, float spacing, glm::vec2 size) {
  return kit::Rect(u.s, &c.cards.transform(), "Card" + std::to_string(i), {0.5f, 0.5f},
                   {spacing * static_cast<float>(i), 0}, size);
}

// Covers the card and catches presses meant for it. With an empty `onBuy`, the button sends `lock`
// and then `price` in two calls; otherwise it calls `onBuy` without an argument, and `lock` goes
// unused.
rl::GameObject& LockOverlay(Screen& u, rl::Transform* card, const std::string& name, glm::vec2 size, int lock,
                            int price, const std::string& onBuy) {
  rl::GameObject& overlay = kit::Rect(u.s, card, name, {0.5f, 0.5f}, {0, 0}, size);
  kit::AddImage(overlay, {0.04f, 0.05f, 0.08f, 0.82f}, 22, true);
  rl::Transform* o = &overlay.transform();
  rl::GameObject& icon = kit::Rect(u.s, o, "Padlock", {0.5f, 0.5f}, {0, size.y * 0.27f}, {64, 74});
  menu_art::Padlock(u.s, &icon.transform(), kit::kGold);
  kit::Label(u.s, o, "Price", rl::FormatN0(price), 28, {0.5f, 0.5f}, {0, size.y * 0.08f}, {size.x, 36},
             rl::TextAlign::Center, kit::kGold);
  const bool modeOrStage = onBuy.empty();
  // The button keeps a margin of 15 on each side of a narrow card and stops growing at 200: a card
  // 220 wide gets 190.
  rl::GameObject& buy = MenuButton(u, o, "UnlockButton", "UNLOCK", {0.5f, 0}, {0, 44},
                                   {std::min(size.x - 30, 200.0f), 56}, modeOrStage ? "deger_gir" : onBuy,
                                   modeOrStage ? rl::MessageArg(lock) : rl::MessageArg{}, kit::kGreen, 24);
  // The purchase acts on the lock number the same press named first.
  if (modeOrStage) Also(buy, u.camera, "kilit_ac", price);
  return overlay;
}

} // namespace menu_build
