#pragma once
// The menu's rules as plain values: the store writes of start-up, browsing and its arrows, and the upgrade
// and purchase rules. Mainmenu applies them to its scene; tests read them as tables.
#include <array>
#include <string>
#include <string_view>

#include "platform/save_store.h"

namespace menu_rules {

/// What creation writes while the tutorial is not finished, in this order.
inline constexpr std::array<rl::StoreWrite, 8> kTutorialRedirect{{
    {"TotalNitro", 5},
    {"TotalMagnet", 5},
    {"Total4WD", 5},
    {"Varsayilan", 10},
    {"Oyun_modu", 0},
    {"ExternalSoundStatus", std::string_view("True")},
    {"GameSoundStatus", std::string_view("True")},
    {"BackroundSoundStatus", std::string_view("True")},
}};

/// The first-run defaults, written once ("first" 0), in this order.
inline constexpr std::array<rl::StoreWrite, 25> kFirstRunDefaults{{
    {"Vibrate", std::string_view("True")},
    {"Varsayilan", 0},
    {"Mission", 0},
    {"Completed_mission", 0},
    {"SaveMap", 1},
    {"Araba_Deger0", 1},
    {"Money", 0},
    {"first", 1},
    {"laspositionmap1", 200},
    {"laspositionmap2", 250},
    {"laspositionmap3", 300},
    {"laspositionmap4", 350},
    {"laspositionmap5", 400},
    {"distancecoinmap1", 0},
    {"distancecoinmap2", 0},
    {"distancecoinmap3", 0},
    {"distancecoinmap4", 0},
    {"distancecoinmap5", 0},
    {"Varsayilan_kar", 0},
    {"Karakterdeger0", 1},
    {"Season0", 0},
    {"TotalNitro", 1},
    {"TotalMagnet", 1},
    {"Total4WD", 1},
    {"Oyun_modu", 0},
}};

/// The next entry of a list of `count`, wrapping from the last to 0.
[[nodiscard]] constexpr int NextIndex(int i, int count) { return i < count - 1 ? i + 1 : 0; }
/// The previous entry, wrapping from 0 (or below) to the last.
[[nodiscard]] constexpr int PreviousIndex(int i, int count) { return (i <= 0 ? count : i) - 1; }

/// The browse arrows after a step to `index` of a list whose last entry is `last`. At either end only
/// that end's arrow hides; the other keeps the state it had.
struct Arrows {
  bool left = true;
  bool right = true;
};
[[nodiscard]] constexpr Arrows ArrowsAt(int index, int last, Arrows before) {
  if (index == 0 || index == last) {
    if (index == 0) before.left = false;
    if (index == last) before.right = false;
    return before;
  }
  return {true, true};
}

/// A purchase goes through only with a balance of at least the price; a negative balance never does.
[[nodiscard]] constexpr bool CanAfford(int balance, int price) { return balance >= 0 && balance >= price; }

inline constexpr int kTopLevel = 8;

/// What the plus button of a track does with bought level B, fitted level F and a balance.
enum class Plus { FitAgain, Confirm, ShortOfCoins, Nothing };
[[nodiscard]] constexpr Plus PlusAction(int bought, int fitted, int balance, int nextPrice) {
  if (fitted < bought) return Plus::FitAgain;
  if (bought < kTopLevel) return CanAfford(balance, nextPrice) ? Plus::Confirm : Plus::ShortOfCoins;
  return Plus::Nothing;
}

/// The confirmation text for buying level `level` (1 to 8) at `price` coins.
[[nodiscard]] std::string ConfirmText(int price, int level);
/// The price label of a track at bought level B: the next level's price, or "MAX".
[[nodiscard]] std::string PriceLabel(int bought, int nextPrice);

/// A level read from the store, brought into 0 to 8 (a damaged save could hold anything).
[[nodiscard]] constexpr int ValidLevel(int stored) { return stored < 0 ? 0 : stored > kTopLevel ? kTopLevel : stored; }

} // namespace menu_rules
