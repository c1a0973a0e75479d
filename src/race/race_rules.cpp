// The race manager's texts that need the number formats.
#include "race/race_rules.h"

#include "platform/ui.h"

namespace race {

std::string ShortOfCoinsText(int price, int money) {
  return "Not enough coins: " + rl::FormatN0(price) + " needed, you have " + rl::FormatN0(money) + ".";
}

std::string HeldLimitText(std::string_view kind, int held) {
  return "You already hold " + rl::FormatN0(held) + " " + std::string(kind) + ": the shop sells up to 10.";
}

} // namespace race
