#pragma once
// The garage's data for one vehicle, on child v of `Arabalar`: its upgrade prices, price, name and text.
#include <array>
#include <string>

#include "platform/game_object.h"

class Ozellik final : public rl::Component {
  RL_COMPONENT(Ozellik)
  std::array<int, 8> CarUpgradePrice{}; // coins from level L to L + 1, at index L
  int GenelPara = 0;                    // coins to buy the vehicle
  float sayi = 0;
  std::string isim;
  std::string detay;
  static void Bind(rl::Binder<Ozellik>& b);
};
