/*
 * Adds the replay controls to panels and cards that already exist. Each button is given a target
 * object and a handler name, and the component meant to answer is put on that same object: the
 * panel for saving and watching, the opener for the list, the card for the ghost switch. The
 * components also receive pointers to the widgets they work with.
 */
#include "content/replay/replay_panel.h"

#include "content/kit/ui_kit.h"
#include "menu/ghost_setting.h"
#include "menu/replay_list.h"
#include "platform/scene.h"
#include "race/widgets/replay_buttons.h"

void AddReplayButtons(rl::Scene& s, rl::GameObject& panel, rl::Transform& under, glm::vec2 at) {
  auto& buttons = panel.AddComponent<ReplayButtons>();
  rl::Transform* t = &under;
  // The two buttons stand 230 apart and are 210 wide, which leaves a gap of 20 around the middle.
  buttons.saveButton = &kit::Button(s, t, "SaveReplayButton", "SAVE REPLAY", {0.5f, 0}, at + glm::vec2(-115, 0),
                                    {210, 46}, panel, "SaveReplay", {}, kit::kGrey, 20);
  kit::Button(s, t, "WatchReplayButton", "WATCH REPLAY", {0.5f, 0}, at + glm::vec2(115, 0), {210, 46}, panel,
              "WatchReplay", {}, kit::kGrey, 20);
}

void AddReplaysMenu(rl::Scene& s, rl::GameObject& parent, glm::vec2 at) {
  constexpr int kRows = 8;
  rl::Transform* p = &parent.transform();
  rl::GameObject& opener = kit::Rect(s, p, "ReplaysButtonHolder", {0, 1}, at, {150, 52});
  // A canvas of its own, above everything the menu builds after this.
  rl::GameObject& layer = s.CreateObject("ReplaysCanvas");
  layer.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::Canvas::canvasSize());
  layer.AddComponent<rl::Canvas>().sortingOrder = 500;
  rl::GameObject& panel =
      kit::Panel(s, &layer.transform(), "ReplaysPanel", {0.5f, 0.5f}, {0, 0}, {760, 600}, kit::kCard, 24);
  panel.GetComponent<rl::Image>()->raycastTarget = true; // taps stay on the list
  // The list component sits on the opener and not on the panel, because the panel is switched off
  // while closed and "Open" has to reach something active.
  auto& list = opener.AddComponent<replay_list>();
  list.panel = &panel;
  rl::Transform* t = &panel.transform();
  kit::Label(s, t, "Title", "REPLAYS", 34, {0.5f, 1}, {0, -40}, {600, 48});
  list.emptyText = &kit::Label(s, t, "Empty", "No replays yet: finish a run, or save one from its end panel.", 22,
                               {0.5f, 0.5f}, {0, 0}, {680, 40}, rl::TextAlign::Center, {0.8f, 0.85f, 0.95f, 1});
  // All rows share one handler and differ by the index they pass. A step of 56 with a height of 48
  // leaves 8 between rows; the last is at -492, above the close button, which is 560 below the
  // panel's top.
  for (int i = 0; i < kRows; ++i) {
    list.rows.push_back(&kit::Button(s, t, "Row" + std::to_string(i), "-", {0.5f, 1}, {0, -100.0f - i * 56.0f},
                                     {680, 48}, opener, "WatchRow", i, kit::kBlue, 20));
  }
  kit::Button(s, t, "CloseButton", "CLOSE", {0.5f, 0}, {0, 40}, {200, 52}, opener, "Close", {}, kit::kGrey, 22);
  // The list starts closed; the button that opens it is built outside the panel and so stays
  // visible.
  panel.SetActive(false);
  kit::Button(s, &opener.transform(), "ReplaysButton", "REPLAYS", {0.5f, 0.5f}, {0, 0}, {150, 52}, opener, "Open", {},
              kit::kGrey, 20);
}

void AddGhostSetting(rl::Scene& s, rl::GameObject& card, glm::vec2 at) {
  // Built without text, so that the label can be added below and its reference kept for the
  // setting to change.
  rl::GameObject& button = kit::Button(s, &card.transform(), "GhostSwitch", "", {0.5f, 1}, at, {220, 38}, card,
                                       "Toggle", {}, kit::kBlue, 20);
  auto& setting = card.AddComponent<ghost_setting>();
  setting.label = &kit::AddText(button, "GHOST: ON", 20);
}
