#pragma once
// The garage's data for one character, on child c of `karakter`: its price, name and text.
#include <string>

#include "platform/game_object.h"

class karakter_ozellik final : public rl::Component {
  RL_COMPONENT(karakter_ozellik)
  int fiyat = 0; // coins to buy the character
  std::string isim;
  std::string detay;
  static void Bind(rl::Binder<karakter_ozellik>& b);
};
