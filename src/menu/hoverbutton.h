#pragma once
// A button that grows a little under the pointer, shrinks while pressed and springs back on release.
#include "platform/game_object.h"

class hoverbutton final : public rl::Component {
  RL_COMPONENT(hoverbutton)
  glm::vec3 resetvector{1.0f}; // the rest scale, taken at first activation

  void Start();
  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerDown();
  void OnPointerUp();
  static void Bind(rl::Binder<hoverbutton>& b);

private:
  void ScaleFromRest(float factor);
};
