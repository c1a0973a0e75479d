#pragma once
// The result boards of the vs and battle end panels: per place a row of the seven character pictures
// (children 0 to 6, one shown by the finish line) and a name label, wired into the finish line.
#include <vector>

#include <glm/vec2.hpp>

namespace rl {
class GameObject;
class Scene;
class Text;
class Transform;
} // namespace rl
class finish;

namespace race_progress_ui {

struct ResultBoard {
  std::vector<rl::GameObject*> rows; // one per place
  std::vector<rl::Text*> names;
};

/// `places` rows under `card` (a result card, anchored at its top centre): row p at `first` + p * `pitch`.
ResultBoard BuildResultBoard(rl::Scene& s, rl::Transform& card, int places, glm::vec2 first, glm::vec2 pitch);
/// Hands the boards to the finish line (two places for vs, four for battle).
void ConnectResultBoards(finish& line, const ResultBoard& vs, const ResultBoard& battle);

} // namespace race_progress_ui
