// The canvas object of the race interface with its race manager and the manager's prices.
#include "content/race/race_build.h"
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"

namespace race_build {

void BuildManager(rl::Scene& s, const RaceBuild& b) {
  rl::GameObject& canvas = s.CreateObject(names::Canvas);
  canvas.AddComponent<rl::RectTransform>().Set({0.5f, 0.5f}, {0, 0}, rl::kReferenceSize);
  canvas.AddComponent<rl::Canvas>();
  auto& race = canvas.AddComponent<oyunici>();
  race.nitroPrice = b.race->nitroPrice;
  race.MagnetPrice = b.race->magnetPrice;
  race._4WdPrice = b.race->fourWdPrice;
}

} // namespace race_build
