#pragma once
#include <string>
#include <vector>

#include "platform/game_object.h"

/// Shows this object's canvas group when one of the labels under it changes to a new text: at full
/// strength for `holdSeconds` (real time), then fading out over `fadeSeconds`. Hidden until a label first
/// reads something, so a banner that is always active is only in the way while it has news.
class TextFlash final : public rl::Component {
  RL_COMPONENT(TextFlash)
  float holdSeconds = 3.0f;
  float fadeSeconds = 0.6f;
  void Start();
  void LateUpdate();
  static void Bind(rl::Binder<TextFlash>& b);

private:
  [[nodiscard]] std::vector<std::string> Texts() const;
  std::vector<std::string> seen_;
  float since_ = 1e9f; // real seconds since the last change
};
