#pragma once
// The pictures of the tutorial's hints, drawn from shapes: arrows, pedals, round power-up buttons, the
// fuel can, the magnet and the back-flip dial whose fill shows the turn.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui.h"

namespace hint_art {

/// An arrow across the unit square, pointing `degrees` anticlockwise from the right.
[[nodiscard]] std::vector<glm::vec2> Arrow(float degrees);
/// A thick arc, open at the top, its head turning anticlockwise (the way a back flip turns).
[[nodiscard]] std::vector<glm::vec2> TurnArrow();

/// An image object drawing `points` (in its rectangle's unit square).
rl::GameObject& Shape(rl::Scene& s, rl::Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size, rl::Color color, std::vector<glm::vec2> points);
/// A pedal as the driving controls show it, with its caption.
rl::GameObject& Pedal(rl::Scene& s, rl::Transform* parent, glm::vec2 pos, rl::Color color, const char* caption);
/// A round power-up button face with its caption.
rl::GameObject& RoundFace(rl::Scene& s, rl::Transform* parent, glm::vec2 pos, float diameter, rl::Color color,
                          const char* caption);
rl::GameObject& FuelCan(rl::Scene& s, rl::Transform* parent, glm::vec2 pos);
rl::GameObject& Magnet(rl::Scene& s, rl::Transform* parent, glm::vec2 pos);
/// The back-flip dial, its parts laid straight under `parent` in this order: three of its face, the radial
/// fill that shows the turn made (returned), the hub with a vehicle, the turning arrow.
rl::GameObject& FlipDial(rl::Scene& s, rl::Transform* parent, glm::vec2 pos, float diameter);

} // namespace hint_art
