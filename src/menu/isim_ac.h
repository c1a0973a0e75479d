#pragma once
// Fills the computer drivers' name labels of a stage panel with consecutive names from a list, starting
// at a random one.
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui.h"

class isim_ac final : public rl::Component {
  RL_COMPONENT(isim_ac)
  std::vector<std::string> isimler;
  std::vector<rl::Text*> isimler_text_vs;  // two labels
  std::vector<rl::Text*> isimler_text_bat; // four labels

  void Start();
  static void Bind(rl::Binder<isim_ac>& b);
};
