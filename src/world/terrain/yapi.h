#pragma once
// One authored race track layout: the pool pieces it runs through, in order.
#include <optional>
#include <vector>

struct yapi {
  /// indices of children of the object tagged "level"; the track runs through them in this order
  std::vector<int> Tur1;
};

/// The first index `layout` lists twice, if any: one piece can lie in one place only, so such a layout
/// cannot be laid.
[[nodiscard]] std::optional<int> RepeatedPiece(const yapi& layout);
