/*
 * Registers the vehicle data's fields by name; there is no other logic here.
 */
#include "menu/ozellik.h"

void Ozellik::Bind(rl::Binder<Ozellik>& b) {
  b.field("CarUpgradePrice", &Ozellik::CarUpgradePrice)
      .field("GenelPara", &Ozellik::GenelPara)
      .field("sayi", &Ozellik::sayi)
      .field("isim", &Ozellik::isim)
      .field("detay", &Ozellik::detay);
}
