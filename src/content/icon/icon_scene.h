#pragma once
// The game's icon: a vehicle climbing a hill on a rounded tile of sky, drawn from shapes.
namespace rl {
class Scene;
}

namespace icon {

/// The tile spans -1 to 1 on x and y at z = 0; the camera sees exactly that square.
inline constexpr float kHalfExtent = 1.0f;

/// Builds the icon and its camera into `scene`. `pixels` is the size it will be shown at: small icons
/// leave out the details that would turn to noise and keep the shapes that read at 16 pixels.
void BuildIconScene(rl::Scene& scene, int pixels);

} // namespace icon
