#pragma once
// Interface traversal in draw order and pointer dispatch: the window and the automation script both feed
// pointer presses here, in canvas pixels (reference coordinates, y up).
#include <functional>

#include <glm/vec2.hpp>

namespace rl {

class Scene;
class GameObject;

/// One interface object met in draw order, with what its CanvasGroups above it say.
struct UiNode {
  GameObject* object;
  float alpha;         // product of the CanvasGroup alphas from the canvas down to here
  bool interactable;   // no CanvasGroup above switched interaction off
  bool blocksRaycasts; // no CanvasGroup above lets the pointer through
};

/// Visits every active object under an enabled canvas, canvases by sorting order, then parents before
/// children and earlier siblings before later ones (so later visits draw on top). A disabled Canvas
/// component hides its whole tree.
void VisitInterface(Scene& scene, const std::function<void(const UiNode&)>& visit);

class UiEvents {
public:
  static void PointerDown(Scene& scene, glm::vec2 canvasPoint);
  static void PointerUp(Scene& scene, glm::vec2 canvasPoint);
  /// The pointer is now at canvasPoint (absolute); sends enter and exit, and drags sliders.
  static void PointerMove(Scene& scene, glm::vec2 canvasPoint);
  /// The topmost raycast target under the point (an enabled Button, or an Image with raycastTarget).
  [[nodiscard]] static GameObject* RaycastTarget(Scene& scene, glm::vec2 canvasPoint);
  /// The object a press at this point reaches: the raycast target or its nearest parent that takes
  /// pointer events. Null when nothing does.
  [[nodiscard]] static GameObject* HandlerAt(Scene& scene, glm::vec2 canvasPoint);
  [[nodiscard]] static GameObject* hovered(Scene& scene);
  [[nodiscard]] static GameObject* pressed(Scene& scene);
  /// where the last pointer event happened, canvas pixels
  [[nodiscard]] static glm::vec2 lastPoint();
};

} // namespace rl
