// The menu's overlays: the buy prompts of Play, the not-enough-coins pop-up, the settings panel, the
// registration panel, the launch overlay with its loading bar and the race loading screen; then the
// keyboard and controller focus and the navigation bar's panel switching, wired last.
#include <string>
#include <vector>

#include "camera/smooth_camera_menu.h"
#include "content/kit/ui_kit.h"
#include "content/menu/menu_art.h"
#include "content/menu/menu_build.h"
#include "content/replay/replay_panel.h"
#include "menu/bar.h"
#include "menu/hoverbutton.h"
#include "menu/mainmenu.h"
#include "menu/menu_focus.h"
#include "menu/popup_close.h"
#include "platform/scene.h"

namespace menu_build {

namespace {

// Puts the centred card on a shade and returns it; the shade, as its parent, decides when it
// shows. A null title means no title label. With one, the label is 60 narrower than the card, so a
// 700-wide card gets a 640-wide title.
rl::GameObject& Card(Screen& u, rl::GameObject& shade, glm::vec2 size, const char* title) {
  rl::GameObject& card = kit::Panel(u.s, &shade.transform(), "Card", {0.5f, 0.5f}, {0, 0}, size, kit::kCard, 24);
  kit::AddAnimation(card, "pop", 0.25f, true);
  if (title) kit::Label(u.s, &card.transform(), "Title", title, 32, {0.5f, 1}, {0, -42}, {size.x - 60, 44});
  return card;
}

/// Child 0 of the prompt is a card whose child 0 and child 1 are the name and text labels.
rl::GameObject& BuyPrompt(Screen& u, const char* name, const char* hint) {
  rl::GameObject& shade = Shade(u, u.root, name);
  rl::GameObject& card = kit::Panel(u.s, &shade.transform(), "Card", {0.5f, 0.5f}, {0, 0}, {640, 300}, kit::kCard, 24);
  kit::AddAnimation(card, "pop", 0.25f, true);
  rl::Transform* c = &card.transform();
  // Name and Detail are made before the hint and the button so that they stay children 0 and 1 of
  // the card. Both start empty, while the hint is fixed when the prompt is built.
  kit::Label(u.s, c, "Name", "", 34, {0.5f, 1}, {0, -44}, {580, 44});
  kit::Label(u.s, c, "Detail", "", 20, {0.5f, 1}, {0, -92}, {580, 30}, rl::TextAlign::Center, {1, 1, 1, 0.75f});
  kit::Label(u.s, c, "Hint", hint, 22, {0.5f, 0.5f}, {0, -10}, {580, 34}, rl::TextAlign::Center, kit::kGold);
  // BuildFocus looks this button up as Card/OkButton for the back action, so the card's and the
  // button's names have to change together with that path.
  rl::GameObject& ok = MenuButton(u, c, "OkButton", "OK", {0.5f, 0}, {0, 56}, {200, 64}, "click", {}, kit::kBlue);
  Toggles(ok, {}, {&shade});
  shade.SetActive(false);
  return shade;
}

// The pop-up hangs on the root without a shade. Its OK button targets the popup object itself,
// where PopupClose sits, and not the camera that the switches call.
void Popup(Screen& u) {
  rl::GameObject& popup = kit::Panel(u.s, u.root, "DontHaveMoneyPopup", {0.5f, 0.5f}, {0, 120}, {520, 150},
                                     {0.55f, 0.12f, 0.12f, 0.96f}, 22);
  kit::Label(u.s, &popup.transform(), "Text", "NOT ENOUGH COINS", 32, {0.5f, 0.5f}, {0, 20}, {480, 44});
  auto& close = popup.AddComponent<PopupClose>();
  close.lifetime = 1.6f;
  kit::Button(u.s, &popup.transform(), "OkButton", "OK", {0.5f, 0}, {0, 34}, {140, 46}, popup, "Close", {}, kit::kGrey,
              22)
      .AddComponent<hoverbutton>();
  popup.SetActive(false);
  u.menu.m_DontHaveMoneyPopup = &popup;
}

/// One on/off switch: the on face (an image and a button) with the off face as its child 0.
float SwitchY(int i) { return -100 - 62.0f * static_cast<float>(i); }

void Switch(Screen& u, rl::Transform* parent, int i, const char* key) {
  // Rows go down from -100 in steps of 62: switch 0 is at -100 and switch 3 at -286. Row 4, at
  // -348, belongs to the quality button in Settings.
  const float y = SwitchY(i);
  // The face that shows ON carries the SoundOff handler, because a press on it turns the setting
  // off; the off face carries SoundOn. Both pass the same key string, which tells the handler
  // which of the four settings is meant.
  rl::GameObject& on = kit::Button(u.s, parent, std::string("Switch") + std::to_string(i), "", {1, 1}, {-110, y},
                                   {120, 48}, u.camera, "SoundOff", std::string(key), kit::kGreen, 22);
  kit::AddText(on, "ON", 22);
  rl::GameObject& off = kit::Button(u.s, &on.transform(), "Off", "", {0.5f, 0.5f}, {0, 0}, {120, 48}, u.camera,
                                    "SoundOn", std::string(key), kit::kGrey, 22);
  kit::AddText(off, "OFF", 22);
  // A face is its image, button and word on one object; the switch turns its own face over.
  auto faces = [](rl::GameObject* show, rl::GameObject* hide) {
    // The returned closure is kept in onClick long after Switch has returned, so it holds Ref
    // handles instead of raw pointers, and each one is tested before use.
    return [show = rl::Ref<rl::GameObject>(show), hide = rl::Ref<rl::GameObject>(hide)] {
      for (auto [o, en] : {std::pair{hide.get(), false}, std::pair{show.get(), true}}) {
        if (!o) continue;
        // Only the components are switched, not the object: the off face is a child of the on
        // face, so deactivating the on object would take the off face with it.
        o->GetComponent<rl::Image>()->SetEnabled(en);
        o->GetComponent<rl::Button>()->SetEnabled(en);
        o->GetComponent<rl::Text>()->SetEnabled(en);
      }
    };
  };
  on.AddComponent<hoverbutton>();
  off.AddComponent<hoverbutton>();
  // A press hides the face that was pressed and shows the other one, so the two closures are
  // mirror images.
  on.GetComponent<rl::Button>()->onClick = faces(&off, &on);
  off.GetComponent<rl::Button>()->onClick = faces(&on, &off);
  // Run once while building, so that the switch starts with the on face showing and the off face
  // disabled. Without this call both faces would start enabled on top of each other. The stored
  // setting is not read here.
  faces(&on, &off)();
}

// Builds the settings panel from the switches down to the close button, hiding the panel at the
// end. The order of creation matters inside the card, because the switches are known by child
// index while the close button is known by name.
void Settings(Screen& u) {
  rl::GameObject& panel = Shade(u, u.root, "_settingsPanel");
  kit::AddAnimation(panel, "fade", 0.2f);
  u.menu._settingsPanel = &panel;
  rl::GameObject& card =
      kit::Panel(u.s, &panel.transform(), "Switches", {0.5f, 0.5f}, {0, 0}, {560, 590}, kit::kCard, 24);
  kit::AddAnimation(card, "pop", 0.25f, true);
  rl::Transform* c = &card.transform();
  // The switches are the card's first four children, in the order of their keys.
  const char* keys[4] = {"ExternalSoundStatus", "GameSoundStatus", "BackroundSoundStatus", "Vibrate"};
  const char* captions[4] = {"GARAGE SOUNDS", "GAME SOUNDS", "MUSIC", "VIBRATION"};
  for (int i = 0; i < 4; ++i) Switch(u, c, i, keys[i]);
  // The title is made after the switches, although it stands above them, to keep child indices 0
  // to 3 for the switches.
  kit::Label(u.s, c, "Title", "SETTINGS", 30, {0.5f, 1}, {0, -44}, {400, 40});
  // The ghost switch has a row of its own under the others, clear of the card's top edge.
  AddGhostSetting(u.s, card, {0, -406});
  // A loop of its own, not part of the switch loop: a caption made next to its switch would become
  // child 1 and push the second switch to index 2. SwitchY gives both the same height.
  for (int i = 0; i < 4; ++i) {
    kit::Label(u.s, c, std::string("Caption") + std::to_string(i), captions[i], 22, {0, 1}, {170, SwitchY(i)},
               {260, 40}, rl::TextAlign::Left);
  }
  kit::Label(u.s, c, "QualityCaption", "QUALITY", 22, {0, 1}, {170, SwitchY(4)}, {260, 40}, rl::TextAlign::Left);
  rl::GameObject& quality = MenuButton(u, c, "QualityButton", "", {1, 1}, {-110, SwitchY(4)}, {120, 48},
                                       "QualitySettingsButton", {}, kit::kBlue, 22);
  // High is only the starting word; the label is handed to the menu so that the text can be
  // changed later.
  u.menu._qualityText = &kit::AddText(quality, "High", 22);
  // The two reset buttons share a row: centres at -130 and 130 with a width of 220 leave a gap of
  // 40 between them.
  MenuButton(u, c, "EraseButton", "ERASE ALL", {0.5f, 0}, {-130, 110}, {220, 56}, "parasifirlaaaa", {}, kit::kRed, 22);
  MenuButton(u, c, "CoinResetButton", "ZERO COINS", {0.5f, 0}, {130, 110}, {220, 56}, "CoinReset", {}, kit::kGrey, 22);
  // Closing does two things: it calls SettingsButton with Exit and hides the panel through
  // Toggles. BuildFocus finds the button as Switches/CloseButton.
  rl::GameObject& close =
      MenuButton(u, c, "CloseButton", "CLOSE", {0.5f, 0}, {0, 44}, {220, 56}, "SettingsButton", std::string("Exit"));
  Toggles(close, {}, {&panel});
  panel.SetActive(false);
}

void Registration(Screen& u) {
  rl::GameObject& panel = Shade(u, u.root, "kayit_panel", 0.7f);
  u.menu.kayit_panel = &panel;
  rl::GameObject& card = Card(u, panel, {700, 420}, "WELCOME, DRIVER");
  // Card places every card at the centre, so this one is moved down by 40 after it is made.
  card.GetComponent<rl::RectTransform>()->anchoredPosition = {0, -40};
  rl::Transform* c = &card.transform();
  kit::Label(u.s, c, "Ask", "Your name goes on the race results.", 20, {0.5f, 1}, {0, -88}, {620, 30},
             rl::TextAlign::Center, {1, 1, 1, 0.75f});
  rl::GameObject& field = kit::Panel(u.s, c, "NameField", {0.5f, 1}, {-90, -150}, {380, 56}, {0, 0, 0, 0.45f}, 14);
  field.GetComponent<rl::Image>()->raycastTarget = true; // a press on the field starts the typing
  // DRIVER is real text in the label, not a separate placeholder. The menu and the input field
  // point at this same label, so what is typed is what the menu can read.
  u.menu.oyuncu_adi =
      &kit::AddText(kit::Fill(u.s, &field.transform(), "oyuncu_adi", {-30, 0}), "DRIVER", 26, rl::TextAlign::Left);
  auto& entry = field.AddComponent<rl::InputField>();
  entry.textComponent = u.menu.oyuncu_adi;
  entry.characterLimit = 16;
  MenuButton(u, c, "SaveNameButton", "SAVE", {0.5f, 1}, {200, -150}, {150, 56}, "kayit", {}, kit::kGreen);
  kit::Label(u.s, c, "OrPhoto", "or pick a photo", 20, {0.5f, 1}, {0, -214}, {620, 30}, rl::TextAlign::Center,
             {1, 1, 1, 0.75f});
  // The portraits: drawn faces; the one picked last wears the mark.
  std::vector<rl::GameObject*> marks;
  std::vector<rl::GameObject*> photos;
  // Photo 0 is centred at -210 and photo 1 at -126; with a step of 84 and a width of 76 there are
  // 8 units between neighbours. The index i is also the argument of foto_sec, so the order of the
  // portraits is part of the choice.
  for (int i = 0; i < menu_art::kPortraits; ++i) {
    rl::GameObject& photo = MenuButton(u, c, "Photo" + std::to_string(i), "", {0.5f, 1}, {-210 + 84.0f * i, -286},
                                       {76, 84}, "foto_sec", i, {0.22f, 0.26f, 0.36f, 1});
    photo.GetComponent<rl::Image>()->cornerRadius = 12;
    menu_art::Portrait(u.s, &kit::Fill(u.s, &photo.transform(), "Face", {-8, -8}).transform(), i);
    rl::GameObject& mark = kit::Panel(u.s, &photo.transform(), "Picked", {0.5f, 0}, {0, -8}, {50, 6}, kit::kGold, 3);
    // The first portrait starts out marked, so one mark shows before anything is picked.
    mark.SetActive(i == 0);
    marks.push_back(&mark);
    photos.push_back(&photo);
  }
  // Wired in a second pass, because each photo needs the marks of the photos made after it.
  for (size_t i = 0; i < photos.size(); ++i) {
    // The hide list takes in the photo's own mark too, so the line that shows it has to be added
    // after this loop. Pressing photo 2 clears all marks, then shows mark 2.
    for (size_t j = 0; j < marks.size(); ++j) Toggles(*photos[i], {}, {marks[j]});
    Toggles(*photos[i], {marks[i]}, {});
  }
  MenuButton(u, c, "SavePhotoButton", "USE PHOTO", {0.5f, 1}, {0, -366}, {200, 56}, "foto_kayit", {}, kit::kBlue, 22);
  panel.SetActive(false);
  // The logo is a child of the root, not of the registration panel, so it is shown and hidden on
  // its own through the _logo field.
  rl::GameObject& logo = kit::Rect(u.s, u.root, "_logo", {0.5f, 1}, {0, -70}, {800, 90});
  kit::AddText(logo, "RIDGELINE", 72, rl::TextAlign::Center, kit::kGold);
  logo.SetActive(false);
  u.menu._logo = &logo;
}

// Builds two separate full-screen covers: loading_once with its progress bar, and loading_screen
// with only a pulsing text. Both start hidden and are handed to the menu.
void Loading(Screen& u) {
  rl::GameObject& once = kit::Fill(u.s, u.root, "loading_once");
  kit::AddImage(once, {0.08f, 0.07f, 0.12f, 1}, 0, true);
  kit::Label(u.s, &once.transform(), "Title", "RIDGELINE", 84, {0.5f, 0.5f}, {0, 70}, {900, 110}, rl::TextAlign::Center,
             kit::kGold);
  kit::Label(u.s, &once.transform(), "Hint", "warming up the engines", 22, {0.5f, 0.5f}, {0, -10}, {600, 34},
             rl::TextAlign::Center, {1, 1, 1, 0.7f});
  kit::Panel(u.s, &once.transform(), "Track", {0.5f, 0.5f}, {0, -80}, {600, 18}, {1, 1, 1, 0.15f}, 9);
  // The bar has the same place and size as the track and is made after it, so a full bar covers
  // the track exactly.
  rl::GameObject& fill = kit::Panel(u.s, &once.transform(), "bar", {0.5f, 0.5f}, {0, -80}, {600, 18}, kit::kGold, 9);
  auto* image = fill.GetComponent<rl::Image>();
  image->fillMethod = rl::FillMethod::Horizontal;
  // The fill starts at 0, so only the track shows until something raises the amount.
  image->fillAmount = 0;
  fill.AddComponent<bar>();
  once.SetActive(false);
  u.menu.loading_once = &once;

  rl::GameObject& screen = kit::Fill(u.s, u.root, "loading_screen");
  kit::AddImage(screen, {0.05f, 0.06f, 0.09f, 0.96f}, 0, true);
  rl::GameObject& text = kit::Rect(u.s, &screen.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {700, 80});
  kit::AddText(text, "LOADING STAGE", 48, rl::TextAlign::Center, kit::kInk);
  kit::AddAnimation(text, "pulse", 1.0f, true);
  screen.SetActive(false);
  u.menu.loading_screen = &screen;
}

} // namespace

// Fills the overlay fields of Mainmenu. It has to run before BuildFocus, which reads the prompts,
// the settings panel, the registration panel and the loading screen from those fields.
void BuildOverlays(rl::Scene& s) {
  Screen u = ScreenOf(s);
  u.menu._carBuyPanel = &BuyPrompt(u, "_carBuyPanel", "Buy or select this vehicle first");
  u.menu._characterBuyPanel = &BuyPrompt(u, "_characterBuyPanel", "Buy or select this driver first");
  Settings(u);
  Registration(u);
  Loading(u);
  Popup(u);
  u.menu.BackroundSound = s.Find("BackroundSound");
  rl::GameObject& sounds = s.CreateObject("MenuSounds");
  // The two sounds are stored differently: clickk holds the game object, while buysound holds the
  // audio source itself.
  rl::GameObject& clickObject = s.CreateObject("clickk", &sounds.transform());
  clickObject.AddComponent<rl::AudioSource>().clip = rl::GetClip("click");
  u.menu.clickk = &clickObject;
  rl::GameObject& buy = s.CreateObject("buysound", &sounds.transform());
  auto& buySource = buy.AddComponent<rl::AudioSource>();
  buySource.clip = rl::GetClip("buy");
  u.menu.buysound = &buySource;
  u.menu.nitroPrice = 500;
}

// Wires together what the earlier steps built, so it has to come last: the panel fields and the
// named buttons it looks up are used without a null test. A renamed button or a step moved after
// this one would break it here.
void BuildFocus(rl::Scene& s) {
  Screen u = ScreenOf(s);
  Mainmenu& m = u.menu;
  rl::GameObject* nav = s.FindPath("Canvas/mainMenuPanel/NavBar");
  rl::Transform* n = &nav->transform();
  // The garage's panels take the place of whatever race panel is up.
  Toggles(n->Find("VehiclesButton")->gameObject(), {m.VehiclesPanel, m.arabaZemin},
          {m.karakter_panel, m.characterZemin, m.tunePanel, m.StagePanel, m.missionsPanel});
  Toggles(n->Find("DriversButton")->gameObject(), {m.characterZemin},
          {m.VehiclesPanel, m.arabaZemin, m.tunePanel, m.StagePanel, m.missionsPanel});
  // Tuning keeps arabaZemin up, as the vehicles button does, but swaps VehiclesPanel for
  // tunePanel.
  Toggles(n->Find("TuneButton")->gameObject(), {m.tunePanel, m.arabaZemin},
          {m.VehiclesPanel, m.karakter_panel, m.characterZemin, m.StagePanel, m.missionsPanel});
  Toggles(*s.FindPath("Canvas/mainMenuPanel/SettingsButton"), {m._settingsPanel}, {});
  Toggles(n->Find("PlayButton")->gameObject(), {m.StagePanel}, {m.missionsPanel});
  // The carousels were built before loading_screen existed, so they get it here.
  for (rl::GameObject* row : {m.Single2, m._2PBattlePanel, m._4PBattlePanel, m.missionsPanel}) {
    if (auto* carousel = row->transform().Find("Body/Row/Cards")) {
      for (const auto& c : carousel->gameObject().components()) {
        // The field is found by name, so the loop needs no knowledge of the different carousel
        // classes. A component without a LoadingPanel field is passed over silently, so a renamed
        // field would leave that carousel without its loading screen.
        if (const rl::FieldInfo* f = c->type().FindField("LoadingPanel")) f->set(*c, m.loading_screen);
      }
    }
  }

  u.camera.GetComponent<SmoothCameraMenu>()->_stagePanel = m.StagePanel;

  auto& focus = u.root->gameObject().AddComponent<MenuFocus>();
  // These two lists do not match index by index. The registration panel and the loading screen are
  // modals with no entry in backButtons, and backButtons ends with VehiclesButton, which belongs
  // to none of the modals.
  focus.modals = {m.kayit_panel,        m.loading_screen, m.Satin_al_emin, m._carBuyPanel,
                  m._characterBuyPanel, m._settingsPanel, m.Single2,       m._2PBattlePanel,
                  m._4PBattlePanel,     m.missionsPanel,  m.StagePanel};
  // Works for the three stage carousels, the missions panel and the mode choice, which all keep
  // their back button at Body/BackButton. The result of Find is used at once, so the path must
  // exist.
  const auto backOf = [](rl::GameObject* panel) { return &panel->transform().Find("Body/BackButton")->gameObject(); };
  focus.backButtons = {&m.Satin_al_emin->transform().Find("Card/CancelButton")->gameObject(),
                       &m._carBuyPanel->transform().Find("Card/OkButton")->gameObject(),
                       &m._characterBuyPanel->transform().Find("Card/OkButton")->gameObject(),
                       &m._settingsPanel->transform().Find("Switches/CloseButton")->gameObject(),
                       backOf(m.Single2),
                       backOf(m._2PBattlePanel),
                       backOf(m._4PBattlePanel),
                       backOf(m.missionsPanel),
                       backOf(m.StagePanel),
                       &n->Find("VehiclesButton")->gameObject()};
}

} // namespace menu_build
