#pragma once
// The snap rule the card carousels share: where each card sits on the scroll bar (0 to 1), which card a
// position is in range of, and the card a stored index falls back to when it has none.
#include <algorithm>

namespace carousel {

/// Card i of n (at least two) sits at i / (n - 1).
[[nodiscard]] constexpr float CardPos(int i, int n) { return static_cast<float>(i) / static_cast<float>(n - 1); }
/// Half the distance between two neighbouring cards.
[[nodiscard]] constexpr float HalfGap(int n) { return 0.5f / static_cast<float>(n - 1); }
/// A position is in range of card i when it lies strictly within half a gap of it: exactly between two
/// cards it is in range of neither.
[[nodiscard]] constexpr bool InRange(float scroll, int i, int n) {
  return scroll > CardPos(i, n) - HalfGap(n) && scroll < CardPos(i, n) + HalfGap(n);
}
/// The card in range of a position, or -1 on a midpoint or off the row.
[[nodiscard]] constexpr int CardInRange(float scroll, int n) {
  for (int i = 0; i < n; ++i) {
    if (InRange(scroll, i, n)) return i;
  }
  return -1;
}
/// A stored card index with no card (a damaged save, or a counter past the last card) shows the nearest
/// card there is.
[[nodiscard]] constexpr int NearestCard(int stored, int n) { return std::clamp(stored, 0, std::max(n - 1, 0)); }
/// Moves `from` toward `to` by the fraction t of the distance left.
[[nodiscard]] constexpr float Toward(float from, float to, float t) { return from + (to - from) * t; }

} // namespace carousel
