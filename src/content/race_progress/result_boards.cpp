/*
 * Builds the place rows of a result card and wires finished boards into the finish line. For each
 * place BuildResultBoard creates a row holding all seven character pictures, switched off, and an
 * empty name label. ConnectResultBoards then copies the pointers into the fields of finish. A
 * board owns nothing, so both must be built before they are connected.
 */
#include "content/race_progress/result_boards.h"

#include <string>

#include "content/kit/ui_kit.h"
#include "platform/scene.h"
#include "world/race_progress/finish.h"

namespace race_progress_ui {

namespace {

// A picture's index in kSkin is also its child index in the row, so a new character needs a colour
// here and the same position in both.
constexpr int kCharacters = 7;
// One colour and mark per character, in the garage's order.
constexpr rl::Color kSkin[kCharacters] = {{0.95f, 0.55f, 0.2f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.85f, 0.3f, 0.45f, 1},
                                          {0.35f, 0.75f, 0.4f, 1}, {0.7f, 0.5f, 0.9f, 1},  {0.9f, 0.8f, 0.25f, 1},
                                          {0.5f, 0.5f, 0.55f, 1}};

/// A character's picture: a round badge in its colour with a face.
void Picture(rl::Scene& s, rl::Transform& row, int character) {
  rl::GameObject& pic = kit::Panel(s, &row, "Character" + std::to_string(character), {0.5f, 0.5f}, {0, 0}, {44, 44},
                                   kSkin[character], 22);
  for (float x : {-8.0f, 8.0f}) kit::Panel(s, &pic.transform(), "Eye", {0.5f, 0.5f}, {x, 5}, {7, 7}, kit::kInk, 3.5f);
  kit::Panel(s, &pic.transform(), "Smile", {0.5f, 0.5f}, {0, -9}, {16, 4}, kit::kInk, 2);
  pic.SetActive(false);
}

} // namespace

ResultBoard BuildResultBoard(rl::Scene& s, rl::Transform& card, int places, glm::vec2 first, glm::vec2 pitch) {
  ResultBoard board;
  for (int p = 0; p < places; ++p) {
    // With first (-200, -130) and pitch (0, -52), place p = 2 lands at (-200, -234).
    const glm::vec2 at = first + pitch * static_cast<float>(p);
    rl::GameObject& row = kit::Rect(s, &card, "Row" + std::to_string(p + 1), {0.5f, 1}, at, {44, 44});
    for (int c = 0; c < kCharacters; ++c) Picture(s, row.transform(), c);
    board.rows.push_back(&row);
    board.names.push_back(&kit::Label(s, &card, "PlayerName" + std::to_string(p + 1), "", 24, {0.5f, 1},
                                      at + glm::vec2(120, 0), {170, 40}, rl::TextAlign::Left));
  }
  return board;
}

void ConnectResultBoards(finish& line, const ResultBoard& vs, const ResultBoard& battle) {
  // A board with too few places gives null for the missing ones instead of reading past the
  // vector.
  const auto row = [](const ResultBoard& b, size_t i) { return i < b.rows.size() ? b.rows[i] : nullptr; };
  const auto name = [](const ResultBoard& b, size_t i) { return i < b.names.size() ? b.names[i] : nullptr; };
  line.res1_vs = row(vs, 0);
  line.res2_vs = row(vs, 1);
  line._2PModePlayerName1Text = name(vs, 0);
  line._2PModePlayerName2Text = name(vs, 1);
  line.res1_bat = row(battle, 0);
  line.res2_bat = row(battle, 1);
  line.res3_bat = row(battle, 2);
  line.res4_bat = row(battle, 3);
  line._4PModePlayerName1Text = name(battle, 0);
  line._4PModePlayerName2Text = name(battle, 1);
  line._4PModePlayerName3Text = name(battle, 2);
  line._4PModePlayerName4Text = name(battle, 3);
}

} // namespace race_progress_ui
