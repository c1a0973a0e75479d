// The garage's panels: the per-vehicle backdrops, the vehicle panel (name, text, arrows, price, buy and
// select, the position dots) and the character panel laid out the same way.
#include <string>

#include "content/data/loader.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_build.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"

namespace menu_build {

namespace {

constexpr rl::Color kDim{1, 1, 1, 0.22f};

/// A row of `count` dim dots, and above them `holder`'s children: one bright dot per entry, of which
/// the menu shows the browsed one.
rl::GameObject& Dots(Screen& u, rl::Transform* parent, const char* name, int count, float y) {
  const float step = 26;
  const float x0 = -step * (count - 1) / 2.0f;
  rl::GameObject& row = kit::Rect(u.s, parent, std::string(name) + "Row", {0.5f, 0}, {0, y}, {step * count, 20});
  for (int i = 0; i < count; ++i) {
    kit::Panel(u.s, &row.transform(), "Dot" + std::to_string(i), {0.5f, 0.5f}, {x0 + step * i, 0}, {12, 12}, kDim, 6);
  }
  rl::GameObject& holder = kit::Rect(u.s, parent, name, {0.5f, 0}, {0, y}, {step * count, 20});
  for (int i = 0; i < count; ++i) {
    kit::Panel(u.s, &holder.transform(), "Picture" + std::to_string(i), {0.5f, 0.5f}, {x0 + step * i, 0}, {18, 18},
               kit::kGold, 9);
  }
  return holder;
}

struct Browser {
  rl::Text* name;
  rl::Text* text;
  rl::GameObject* left;
  rl::GameObject* right;
  rl::GameObject* buy;
  rl::Text* price;
  rl::GameObject* select;
};

Browser BrowserPanel(Screen& u, rl::GameObject& panel, const char* kind, const char* left, const char* right,
                     const char* buy, const char* select) {
  rl::Transform* p = &panel.transform();
  Browser b{};
  b.name = &kit::Label(u.s, p, "Name", "", 46, {0.5f, 1}, {0, -118}, {700, 60});
  b.text =
      &kit::Label(u.s, p, "Detail", "", 20, {0.5f, 1}, {0, -162}, {760, 34}, rl::TextAlign::Center, {1, 1, 1, 0.78f});
  b.left = &MenuButton(u, p, std::string(kind) + "LeftButton", "<", {0, 0.5f}, {90, 10}, {86, 120}, left, {},
                       {0.10f, 0.13f, 0.19f, 0.85f}, 48);
  b.right = &MenuButton(u, p, std::string(kind) + "RightButton", ">", {1, 0.5f}, {-90, 10}, {86, 120}, right, {},
                        {0.10f, 0.13f, 0.19f, 0.85f}, 48);
  b.buy =
      &MenuButton(u, p, std::string(kind) + "BuyButton", "", {0.5f, 0}, {0, 150}, {300, 66}, buy, {}, kit::kGold, 28);
  b.price = &kit::Label(u.s, &b.buy->transform(), "Price", "", 28, {0.5f, 0.5f}, {0, 0}, {300, 60},
                        rl::TextAlign::Center, {0.16f, 0.10f, 0.02f, 1});
  b.select = &MenuButton(u, p, std::string(kind) + "SelectButton", "SELECT", {0.5f, 0}, {0, 150}, {300, 66}, select, {},
                         kit::kGreen, 28);
  return b;
}

} // namespace

void BuildGaragePanels(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;

  // The workshop backdrop shown over the world when the menu opens on the tune panel.
  // A tint over the evening scenery, with a workshop floor, rather than a blank wall.
  rl::GameObject& back = kit::Fill(s, u.root, "_backround");
  kit::AddImage(back, {0.12f, 0.10f, 0.16f, 0.45f});
  rl::GameObject& floor = kit::Rect(s, &back.transform(), "Floor", {0.5f, 0}, {0, 150}, {1280, 300});
  kit::AddImage(floor, {0.20f, 0.18f, 0.22f, 0.9f});
  for (int i = 0; i < 6; ++i) {
    rl::GameObject& line = kit::Rect(s, &floor.transform(), "Line", {0.5f, 1}, {-540 + 216.0f * i, -30}, {120, 8});
    kit::AddImage(line, {0.95f, 0.78f, 0.20f, 0.55f});
  }
  back.transform().SetSiblingIndex(0);
  back.SetActive(false);
  m._backround = &back;

  rl::GameObject& vehicles_ = kit::Fill(s, u.root, "VehiclesPanel");
  m.VehiclesPanel = &vehicles_;
  // Per-vehicle backdrops, first in the panel so they lie behind it: a wash of the colour behind the name.
  rl::GameObject& backdrops = kit::Fill(s, &vehicles_.transform(), "CarBackroundVideo");
  const auto& vehicles = PlayerVehicleDefs();
  for (int v = 0; v < static_cast<int>(vehicles.size()); ++v) {
    rl::GameObject& holder = kit::Fill(s, &backdrops.transform(), "Backdrop" + std::to_string(v));
    rl::GameObject& canvasObject = kit::Fill(s, &holder.transform(), "Video");
    canvasObject.AddComponent<rl::Canvas>().SetEnabled(false);
    rl::Color c = vehicles[static_cast<size_t>(v)].bodyColor;
    c.a = 0.32f;
    rl::GameObject& wash = kit::Panel(s, &canvasObject.transform(), "Wash", {0.5f, 1}, {0, -140}, {900, 130}, c, 65);
    kit::AddAnimation(wash, "fade", 0.5f, true);
    m.CarBackroundVideo.push_back(&holder);
  }

  Browser car = BrowserPanel(u, vehicles_, "car", "Car_Left_Button", "Car_Right_Button", "_Buy", "Varsayilan");
  m.isim_araba_text = car.name;
  m.isim_araba_detay = car.text;
  m.carLeftButton = car.left;
  m.carRightButton = car.right;
  m.carBuyButton = car.buy;
  m.CarPriceText.push_back(car.price);
  m.carSelectButton = car.select;
  m.carImage = &Dots(u, &vehicles_.transform(), "carImage", static_cast<int>(vehicles.size()), 215);

  rl::GameObject& drivers = kit::Fill(s, u.root, "karakter_panel");
  m.karakter_panel = &drivers;
  Browser who = BrowserPanel(u, drivers, "character", "Character_Left_Button", "Character_Right_Button",
                             "karakter_satin_al", "karakter_varsayilan");
  m.isim_karakter_text = who.name;
  m.isim_karakter_detay = who.text;
  m.characterLeftButton = who.left;
  m.characterRightButton = who.right;
  m.characterBuyButton = who.buy;
  m.CharacterPriceText.push_back(who.price);
  m.fiyat_karakter_text = &kit::Label(s, &drivers.transform(), "PriceTag", "", 20, {0.5f, 1}, {0, -196}, {400, 30},
                                      rl::TextAlign::Center, kit::kGold);
  m.CharacterSelectButton = who.select;
  m.characterImage = &Dots(u, &drivers.transform(), "characterImage", static_cast<int>(CharacterDefs().size()), 215);
  drivers.SetActive(false);
}

} // namespace menu_build
