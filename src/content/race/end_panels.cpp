// The panels that end a run: the fuel offer, the single-mode results with the continue choices, the vs
// and battle results and the mission reward.
#include <string>

#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "content/race_progress/result_boards.h"
#include "content/replay/replay_panel.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "race/widgets/arming_delay.h"
#include "race/widgets/count_up.h"
#include "race/widgets/end_panel_layout.h"
#include "race/widgets/result_board_shown.h"
#include "world/race_progress/finish.h"
#include "world/terrain/terrain_rules.h"

namespace race_build {

using namespace kit;

namespace {

/// A panel that comes up by itself, over the pedals: its buttons wait a moment before they take a press.
rl::GameObject& EndPanel(Screen& u, const char* name) {
  rl::GameObject& panel = DimBackdrop(u, u.root, name);
  panel.AddComponent<rl::CanvasGroup>();
  panel.AddComponent<ArmingDelay>();
  return panel;
}

/// The argument of the end panels' continue buttons: back to the missions panel after a mission, else the
/// menu's first panel.
int ContinueArgument() { return world::ReadMode().oyunModu == 6 ? 2 : 0; }

/// A label row on a result card: caption on the left, value on the right.
rl::Text& StatRow(Screen& u, rl::Transform* card, const char* caption, float y, const std::string& value = "0") {
  // The y offset is taken from the card's top centre, so lower rows have more negative values. The
  // caption also names both objects, so it should be unique on its card.
  Label(u.s, card, std::string(caption) + "Caption", caption, 24, {0.5f, 1}, {-90, y}, {260, 36}, rl::TextAlign::Left,
        {0.75f, 0.80f, 0.90f, 1});
  // Only the value label is returned, for the caller to bind to a race field or attach behaviour
  // to.
  return Label(u.s, card, std::string(caption) + "Value", value, 28, {0.5f, 1}, {120, y}, {180, 36},
               rl::TextAlign::Right);
}

// Fuel offer.
void FuelOffer(Screen& u) {
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = EndPanel(u, "GasTankPanel");
  rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {560, 380}, "OUT OF FUEL!");
  rl::Transform* t = &card.transform();
  Label(u.s, t, "Hint", "Fill up and keep going?", 24, {0.5f, 1}, {0, -100}, {500, 34}, rl::TextAlign::Center,
        {0.8f, 0.85f, 0.95f, 1});
  // Buttons call a handler on the canvas by name. RevivalButton serves this offer, the doubled
  // coins and the three ad revives, and the string argument is all that tells them apart, so it
  // must match what the handler expects.
  Button(u.s, t, "RefuelButton", "WATCH AD: FULL TANK", {0.5f, 0.5f}, {0, 10}, {420, 72}, c, "RevivalButton",
         std::string("Benzin"), kGreen, 26);
  // The price is only caption text: the button passes no amount to ReviveWithCash. The continue
  // card shows the same price for the same handler, so the two captions have to change together
  // with the charge.
  Button(u.s, t, "ReviveCashButton", "REFUEL: 15,000 COINS", {0.5f, 0.5f}, {0, -76}, {420, 64}, c, "ReviveWithCash", {},
         kBlue, 24);
  Button(u.s, t, "NoThanksButton", "NO THANKS", {0.5f, 0.5f}, {0, -146}, {240, 48}, c, "GasTankOverPanelNoThanksButton",
         {}, kGrey, 22);
  // Switched off once complete. The pointer stored next is how the race code reaches the panel to
  // show it.
  panel.SetActive(false);
  u.race.GasTankPanel = &panel;
}

// Single-mode end panel: child 0 the results, child 1 the continue choices (moved aside when none is left).
void SingleResults(Screen& u) {
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = EndPanel(u, "SingleModeGameOverPanel");
  rl::GameObject& card = Card(u, &panel.transform(), "Results", {-210, 0}, {540, 580}, "RUN OVER");
  rl::Transform* t = &card.transform();
  // Rows step down by 42, from -110 to -362. A new row has to keep clear of the buttons, which are
  // placed from the card's bottom edge.
  u.race.singleLastDistanceText = &StatRow(u, t, "DISTANCE", -110, "0M");
  u.race.bestScoreText = &StatRow(u, t, "BEST", -152, "0M");
  // The game writes the earned coins into an undrawn label; the row shows them counting up.
  rl::Text& coins = StatRow(u, t, "COINS", -194);
  // Sits under the visible value label and is disabled, so its text is kept but not drawn.
  rl::Text& earned = Label(u.s, &coins.transform(), "singleModeCollectedCoinsText", "0", 28, {0.5f, 0.5f}, {0, 0},
                           {180, 36}, rl::TextAlign::Right);
  earned.SetEnabled(false);
  coins.gameObject().AddComponent<CountUp>().source = &earned;
  // The race gets the hidden label, not the one on show. Pointing this field at the visible label
  // would leave CountUp with a source that never changes and have both writing the same text.
  u.race.singleModeCollectedCoinsText = &earned;
  u.race.coinsEndAwardText = &StatRow(u, t, "STUNT BONUS", -236);
  u.race.singleModeAirTimeText = &StatRow(u, t, "AIR JUMPS", -278);
  u.race.singleModeBackFlipText = &StatRow(u, t, "BACK FLIPS", -320);
  u.race.singleModeFrontFlipText = &StatRow(u, t, "FRONT FLIPS", -362);
  u.race._get2xButton = &Button(u.s, t, "Get2xButton", "WATCH AD: 2X COINS", {0.5f, 0}, {0, 140}, {360, 64}, c,
                                "RevivalButton", std::string("Get2X"), {0.95f, 0.62f, 0.12f, 1}, 24);
  // The argument is worked out now, while the panel is built, and stored in the button. The mode
  // must therefore be set before this runs: mode 6 stores 2, any other stores 0.
  Button(u.s, t, "MenuButton", "MENU", {0.5f, 0}, {-120, 56}, {200, 64}, c, "TouchToContunieButton", ContinueArgument(),
         kGrey, 26);
  Button(u.s, t, "RestartButton", "RESTART", {0.5f, 0}, {120, 56}, {200, 64}, c, "Restart", {}, kBlue, 26);

  // Created after the results card, which makes it child 1. Nothing else may be added to the panel
  // between the two.
  rl::GameObject& cont = Card(u, &panel.transform(), "Continue", {320, 0}, {420, 440}, "CONTINUE?");
  // The buttons have a layer of their own inside the card, so they can be switched off separately
  // from it. The race gets this layer, while the layout gets both the layer and the card around
  // it.
  rl::GameObject& choices = Fill(u.s, &cont.transform(), "_selectAndConinuePanel");
  rl::Transform* ct = &choices.transform();
  Button(u.s, ct, "ReviveCash", "REVIVE: 15,000 COINS", {0.5f, 0.5f}, {0, 70}, {360, 66}, c, "ReviveWithCash", {},
         kGreen, 24);
  // The argument of each ad revive names the power-up that comes with it. The spelling matters, as
  // in "_4WD" with its leading underscore.
  Button(u.s, ct, "ReviveNitro", "WATCH AD: REVIVE + NITRO", {0.5f, 0.5f}, {0, -8}, {360, 58}, c, "RevivalButton",
         std::string("Nitro"), kBlue, 20);
  Button(u.s, ct, "ReviveMagnet", "WATCH AD: REVIVE + MAGNET", {0.5f, 0.5f}, {0, -76}, {360, 58}, c, "RevivalButton",
         std::string("Magnet"), kBlue, 20);
  Button(u.s, ct, "Revive4WD", "WATCH AD: REVIVE + 4x4", {0.5f, 0.5f}, {0, -144}, {360, 58}, c, "RevivalButton",
         std::string("_4WD"), kBlue, 20);
  auto& layout = panel.AddComponent<EndPanelLayout>();
  layout.results = &card;
  layout.choices = &cont;
  layout.choiceButtons = &choices;
  // The x the results card was created with above. The two values have to stay equal, or the card
  // would shift when the layout places it beside the choices.
  layout.besideX = -210;
  // Under the results card, so they stay with it when it moves to the centre.
  AddReplayButtons(u.s, panel, card.transform(), {0, -30});
  panel.SetActive(false);
  u.race.SingleModeGameOverPanel = &panel;
  u.race._selectAndConinuePanel = &choices;
}

// vs result.
race_progress_ui::ResultBoard VsResults(Screen& u) {
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = EndPanel(u, "_2PModeGameOverPanel");
  // The title starts empty, and the last argument makes its label available as a race field, so
  // the outcome can be written there when the race ends.
  rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {600, 440}, "", &u.race._2pModeResultText);
  rl::Transform* t = &card.transform();
  // The rows in a layer of their own, the card's size: a race mission lost to its rival hides them.
  rl::GameObject& rows = Rect(u.s, t, "Board", {0.5f, 0.5f}, {0, 0}, {600, 440});
  rl::Transform* b = &rows.transform();
  Label(u.s, b, "Place1", "1ST", 28, {0.5f, 1}, {-200, -130}, {100, 40}, rl::TextAlign::Left, kGold);
  u.race._2PModePlayerResult1Text =
      &Label(u.s, b, "_2PModePlayerResult1Text", "0:0.00", 30, {0.5f, 1}, {150, -130}, {200, 40}, rl::TextAlign::Right);
  Label(u.s, b, "Place2", "2ND", 28, {0.5f, 1}, {-200, -180}, {100, 40}, rl::TextAlign::Left, {0.8f, 0.8f, 0.85f, 1});
  u.race._2PModePlayerResult2Text =
      &Label(u.s, b, "_2PModePlayerResult2Text", "0:0.00", 30, {0.5f, 1}, {150, -180}, {200, 40}, rl::TextAlign::Right);
  // Takes the place of the rows when a race mission is lost. It covers the same area, so it starts
  // switched off and ResultBoardShown is given both layers to choose between.
  rl::GameObject& lost = Rect(u.s, t, "MissionLost", {0.5f, 0.5f}, {0, 0}, {600, 440});
  Label(u.s, &lost.transform(), "Reason", "YOUR RIVAL FINISHED FIRST", 30, {0.5f, 1}, {0, -150}, {540, 44});
  Label(u.s, &lost.transform(), "Hint", "beat it to the line to complete the mission", 22, {0.5f, 1}, {0, -200},
        {540, 34}, rl::TextAlign::Center, {0.8f, 0.85f, 0.95f, 1});
  lost.SetActive(false);
  auto& shown = panel.AddComponent<ResultBoardShown>();
  shown.board = &rows;
  shown.missionLost = &lost;
  Button(u.s, t, "MenuButton", "MENU", {0.5f, 0}, {-140, 56}, {220, 64}, c, "TouchToContunieButton", ContinueArgument(),
         kGrey, 26);
  Button(u.s, t, "RestartButton", "RACE AGAIN", {0.5f, 0}, {140, 56}, {220, 64}, c, "Restart", {}, kBlue, 26);
  // Placed on the panel and not on the card, unlike the single-mode results, because this card
  // stays where it is.
  AddReplayButtons(u.s, panel, panel.transform(), {0, 80});
  panel.SetActive(false);
  u.race._2PModeGameOverPanel = &panel;
  // Built inside the rows layer, so it is hidden along with the rows. Its start of -130 and step
  // of -50 repeat the places of the two rows above, at -130 and -180, and must move with them.
  return race_progress_ui::BuildResultBoard(u.s, *b, 2, {-40, -130}, {0, -50});
}

// Battle result.
race_progress_ui::ResultBoard BattleResults(Screen& u) {
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = EndPanel(u, "_4PModeGameOverPanel");
  rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {600, 540}, "", &u.race._4PModeResualtText);
  rl::Transform* t = &card.transform();
  // Addresses of the race's four label fields, so the loop can fill each one by its place.
  rl::Text** rows[4] = {&u.race._4PModePlayerResult1Text, &u.race._4PModePlayerResult2Text,
                        &u.race._4PModePlayerResult3Text, &u.race._4PModePlayerResult4Text};
  const char* places[4] = {"1ST", "2ND", "3RD", "4TH"};
  for (int i = 0; i < 4; ++i) {
    // Gives -130, -182, -234 and -286 for the four places. The board built at the end of this
    // function uses the same start and step.
    const float y = -130.0f - i * 52.0f;
    Label(u.s, t, std::string("Place") + std::to_string(i + 1), places[i], 28, {0.5f, 1}, {-200, y}, {100, 40},
          rl::TextAlign::Left, i == 0 ? kGold : rl::Color{0.8f, 0.8f, 0.85f, 1});
    *rows[i] = &Label(u.s, t, "_4PModePlayerResult" + std::to_string(i + 1) + "Text", "0:0.00", 30, {0.5f, 1}, {150, y},
                      {200, 40}, rl::TextAlign::Right);
  }
  Button(u.s, t, "MenuButton", "MENU", {0.5f, 0}, {-140, 56}, {220, 64}, c, "TouchToContunieButton", ContinueArgument(),
         kGrey, 26);
  Button(u.s, t, "RestartButton", "RACE AGAIN", {0.5f, 0}, {140, 56}, {220, 64}, c, "Restart", {}, kBlue, 26);
  AddReplayButtons(u.s, panel, panel.transform(), {0, 40});
  panel.SetActive(false);
  u.race._4PModeGameOverPanel = &panel;
  // Parented straight to the card, since a battle has no mission-lost message that would need the
  // rows hidden. The panel is already inactive here, so the board starts out unseen as well.
  return race_progress_ui::BuildResultBoard(u.s, *t, 4, {-40, -130}, {0, -52});
}

// Mission won.
void MissionWon(Screen& u) {
  rl::GameObject& c = u.canvas;
  rl::GameObject& panel = EndPanel(u, "missionCompletedPanel");
  rl::GameObject& card = Card(u, &panel.transform(), "Card", {0, 0}, {560, 400}, "MISSION COMPLETE!");
  rl::Transform* t = &card.transform();
  // The mission name and reward are placeholders until the race code writes the real ones through
  // these two fields.
  u.race.whatMissionText = &Label(u.s, t, "whatMissionText", "Mission 1", 30, {0.5f, 1}, {0, -110}, {480, 40});
  Label(u.s, t, "RewardCaption", "REWARD", 24, {0.5f, 1}, {0, -170}, {300, 34}, rl::TextAlign::Center,
        {0.75f, 0.80f, 0.90f, 1});
  u.race.missionCompletedRewardText = &Label(u.s, t, "missionCompletedRewardText", "0", 44, {0.5f, 1}, {0, -216},
                                             {400, 56}, rl::TextAlign::Center, kGold);
  // The only button on this panel. It has its own handler and passes no argument, so the mode
  // check used by the other end panels plays no part here.
  Button(u.s, t, "MenuButton", "CONTINUE", {0.5f, 0}, {0, 56}, {280, 66}, c, "missiontoAna_Sahne", {}, kGreen, 28);
  panel.SetActive(false);
  u.race.missionCompletedPanel = &panel;
}

} // namespace

// Builds all five panels whatever mode is being played, so each panel field is set, and each panel
// starts switched off. The mode affects only the argument stored in the menu buttons.
void BuildEndPanels(rl::Scene& s, const RaceBuild&) {
  Screen u = ScreenOf(s);
  FuelOffer(u);
  SingleResults(u);
  // Both boards are kept until the finish line has been looked up, since it takes the two of them
  // in one call.
  const race_progress_ui::ResultBoard vs = VsResults(u);
  const race_progress_ui::ResultBoard battle = BattleResults(u);
  // The track is built before the panels: a stage's finish line takes the boards (the tutorial has none).
  if (finish* line = s.FindObjectOfType<finish>(true)) race_progress_ui::ConnectResultBoards(*line, vs, battle);
  MissionWon(u);
}

} // namespace race_build
