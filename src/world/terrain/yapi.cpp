/*
 * Compares each entry with those before it: 3, 5, 7, 5 gives 5, while an empty layout or one
 * without repeats gives nullopt.
 */
#include "world/terrain/yapi.h"

#include <algorithm>

std::optional<int> RepeatedPiece(const yapi& layout) {
  const std::vector<int>& l = layout.Tur1;
  for (size_t i = 0; i < l.size(); ++i) {
    if (std::find(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(i), l[i]) !=
        l.begin() + static_cast<std::ptrdiff_t>(i))
      return l[i];
  }
  return std::nullopt;
}
