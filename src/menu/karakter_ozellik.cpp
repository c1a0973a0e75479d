/*
 * Exposes the three data fields by name; a renamed member must keep its string.
 */
#include "menu/karakter_ozellik.h"

void karakter_ozellik::Bind(rl::Binder<karakter_ozellik>& b) {
  b.field("fiyat", &karakter_ozellik::fiyat)
      .field("isim", &karakter_ozellik::isim)
      .field("detay", &karakter_ozellik::detay);
}
