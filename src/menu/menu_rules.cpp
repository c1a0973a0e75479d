/*
 * Builds the upgrade panel's texts from plain numbers.
 */
#include "menu/menu_rules.h"

#include "platform/ui.h"

namespace menu_rules {

std::string ConfirmText(int price, int level) {
  return rl::FormatN0(price) + " COIN WILL BE USED FOR LEVEL " + std::to_string(level) + " UPGRADE";
}

// Levels 0 to 7 show nextPrice; from 8 on it is ignored.
std::string PriceLabel(int bought, int nextPrice) { return bought >= kTopLevel ? "MAX" : rl::FormatN0(nextPrice); }

} // namespace menu_rules
