#pragma once
// The start area's one-off scenery: a start banner over the line, a grandstand and flags behind the track,
// a hot-air balloon drawn to one of three spots, and a landmark far back. None of it comes back once the
// run has left it: BackroundDestroy removes each piece of it when the vehicle is 500 m on.
namespace rl {
class GameObject;
class Scene;
} // namespace rl
struct StageWorld;
struct StageWorldDef;

namespace race_build {
/// Builds the scenery around the start of `world`; returns its holder, "StartScenery".
rl::GameObject& BuildStartScenery(rl::Scene& s, const StageWorld& world, const StageWorldDef& def);
} // namespace race_build
