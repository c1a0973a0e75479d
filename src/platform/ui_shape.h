#pragma once
// A filled outline on the interface, laid out in its object's rectangle: the pictures the game draws for
// itself on cards and buttons (landscapes, faces, icons).
#include <vector>

#include "platform/color.h"
#include "platform/game_object.h"

namespace rl {

class UiShape final : public Component {
  RL_COMPONENT(UiShape)
  /// The outline in the rectangle's unit square: (0, 0) its bottom-left corner, (1, 1) its top-right.
  /// Convex or concave, either winding; fewer than three points draw nothing.
  std::vector<glm::vec2> points;
  Color color = kWhite;
};

} // namespace rl
