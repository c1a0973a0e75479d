#pragma once
// A stage's backdrop: the sky and far silhouettes (ridges, dunes, peaks, mesas, a skyline, clouds), each
// layer repeating along x and kept around the camera.
#include <vector>

#include "content/pieces/stage_def.h"

namespace rl {
class GameObject;
class Scene;
} // namespace rl

namespace pieces {

struct Backdrop {
  rl::GameObject* root = nullptr;
  std::vector<rl::GameObject*> clouds; // cloud layers, for the quality switch
};

Backdrop BuildBackdrop(rl::Scene& s, const StageWorldDef& stage);

} // namespace pieces
