/*
 * Dresses the start of a stage with shapes that stand at fixed offsets from the world's start
 * point. BuildStartScenery works out how much level ground there is, then hands each helper a foot
 * position and the stage's colours or number. The helpers create their roots through Scenery,
 * which sets the world position and attaches the cleanup component, and then hang shapes on that
 * root in local metres. The stage world must be built first, since its start and level stretch
 * decide where things go.
 */
#include "content/race/start_scenery.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/pieces/shape_kit.h"
#include "content/pieces/stage_world.h"
#include "platform/scene.h"
#include "world/cleanup/BackroundDestroy.h"
#include "world/cleanup/rastgele.h"

namespace race_build {

namespace {

using pieces::AddShape;
using pieces::Shade;

// The depths BackroundDestroy cleans up: the track's own plane, just behind it, and two far planes.
constexpr float kTrackZ = 0, kNearZ = 10, kFarZ = 60, kFarthestZ = 80;
// Shapes laid over others add 1 or 2 to this order, so a new layer should stay within that small
// range to remain behind the vehicles.
constexpr int kBehindEverything = -60; // drawn behind the vehicles and the ground's dressing

/// What stands far back at each stage (1 to 5): the landmark's shape and colours.
struct Landmark {
  // Matched as text in LandmarkFarBack and used in the object's name; a word with no branch there
  // is drawn as a lattice.
  const char* kind; // windmill, tower, mast, pylon, crane
  float height;     // metres
  rl::Color body, trim;
};
// Indexed by stage - 1, so the order of the rows is the order of the stages.
constexpr std::array<Landmark, 5> kLandmarks{{
    {"windmill", 26, {0.93f, 0.9f, 0.82f, 1}, {0.55f, 0.3f, 0.2f, 1}},
    {"tower", 24, {0.76f, 0.56f, 0.36f, 1}, {0.5f, 0.34f, 0.2f, 1}},
    {"mast", 40, {0.85f, 0.3f, 0.25f, 1}, {0.95f, 0.95f, 0.95f, 1}},
    {"pylon", 30, {0.45f, 0.5f, 0.58f, 1}, {0.85f, 0.2f, 0.2f, 1}},
    {"crane", 44, {0.95f, 0.72f, 0.15f, 1}, {0.3f, 0.3f, 0.32f, 1}},
}};

/// A scene object at world `at` that BackroundDestroy removes once the run is 500 m past it.
rl::GameObject& Scenery(rl::Scene& s, rl::Transform& holder, const std::string& name, glm::vec3 at) {
  rl::GameObject& o = s.CreateObject(name, &holder);
  o.transform().SetPosition(at);
  o.AddComponent<BackroundDestroy>();
  return o;
}

// The foot is the ground point midway between the posts; its z is ignored in favour of the track
// plane. Boxes are placed by their centre, so a 3.5 m post sits at 1.75 to touch the ground. The
// cloth, 0.8 high around 3.15, spans 2.75 to 3.55 and covers the post tops.
void StartBanner(rl::Scene& s, rl::Transform& holder, glm::vec3 foot, const StagePalette& pal) {
  rl::GameObject& banner = Scenery(s, holder, "StartBanner", {foot.x, foot.y, kTrackZ});
  constexpr float kSpan = 7, kHeight = 3.5f; // the cloth hangs just above a vehicle's roof
  for (float x : {-kSpan / 2, kSpan / 2})
    AddShape(s, banner.transform(), "Post", {x, kHeight / 2, 0}, Shade(pal.wood, 0.8f), kBehindEverything)
        .SetRoundedBox({0.28f, kHeight}, 0.08f);
  AddShape(s, banner.transform(), "Cloth", {0, kHeight - 0.35f, 0}, {0.85f, 0.12f, 0.12f, 1}, kBehindEverything + 1)
      .SetRoundedBox({kSpan + 0.4f, 0.8f}, 0.12f);
  AddShape(s, banner.transform(), "Word", {0, kHeight - 0.35f, -0.01f}, {1, 1, 1, 1}, kBehindEverything + 2)
      .SetText("START", 0.55f);
}

// Each row is 2.5 m narrower and moved 1.2 m right, so the steps show on the left while the right
// edges nearly line up: 7, 6.95 and 6.9. The root is sunk 0.2 m, which puts the lowest tier's
// underside 0.05 m below the foot and leaves no gap.
void Grandstand(rl::Scene& s, rl::Transform& holder, glm::vec3 foot, const StagePalette& pal) {
  rl::GameObject& stand = Scenery(s, holder, "Grandstand", {foot.x, foot.y - 0.2f, kNearZ});
  constexpr float kWidth = 14;
  for (int row = 0; row < 3; ++row) {
    const float y = 0.6f + row * 0.9f, w = kWidth - row * 2.5f;
    AddShape(s, stand.transform(), "Tier" + std::to_string(row), {row * 1.2f, y, 0}, Shade(pal.wood, 1 - 0.1f * row),
             kBehindEverything)
        .SetRoundedBox({w, 0.9f}, 0.05f);
    // The seed depends on the row alone, so a row draws the same shirts on every build and at
    // every stage.
    pieces::Layout rnd(pieces::SeedOf("crowd", static_cast<uint32_t>(row)));
    for (float x = -w / 2 + 0.6f; x < w / 2 - 0.4f; x += 0.75f) {
      const rl::Color shirt{rnd.Range(0.2f, 1), rnd.Range(0.2f, 0.9f), rnd.Range(0.2f, 1), 1};
      AddShape(s, stand.transform(), "Fan", {row * 1.2f + x, y + 0.75f, -0.01f}, shirt, kBehindEverything + 1)
          .SetCircle(0.5f);
    }
  }
  AddShape(s, stand.transform(), "Roof", {1.2f, 4.2f, 0}, {0.9f, 0.9f, 0.92f, 1}, kBehindEverything)
      .SetPolygon({{-kWidth / 2 - 0.5f, 0}, {kWidth / 2 + 0.5f, 0}, {kWidth / 2 - 1, 0.7f}, {-kWidth / 2 + 1, 0.7f}});
}

// Both ends are inclusive, and a stretch with `to` before `from` gets no flags. From 2 to 38 gives
// flags at 2, 14, 26 and 38, the fourth in the first colour again. Each flag is its own scenery
// root, so they are cleaned up one by one.
void Flags(rl::Scene& s, rl::Transform& holder, float from, float to, float y) {
  const rl::Color colours[] = {{0.95f, 0.2f, 0.2f, 1}, {1, 0.85f, 0.15f, 1}, {0.2f, 0.45f, 0.95f, 1}};
  int i = 0;
  for (float x = from; x <= to; x += 12, ++i) {
    rl::GameObject& flag = Scenery(s, holder, "Flag", {x, y, kNearZ});
    AddShape(s, flag.transform(), "Pole", {0, 2.5f, 0}, {0.85f, 0.85f, 0.85f, 1}, kBehindEverything)
        .SetRoundedBox({0.12f, 5}, 0.04f);
    AddShape(s, flag.transform(), "Cloth", {0.75f, 4.4f, 0}, colours[i % 3], kBehindEverything + 1)
        .SetPolygon({{-0.7f, -0.5f}, {0.8f, 0}, {-0.7f, 0.5f}});
  }
}

/// A balloon over the start, moved by `rastgele` to one of three spots each time it is shown.
void Balloon(rl::Scene& s, rl::Transform& holder, glm::vec3 start) {
  rl::GameObject& balloon = Scenery(s, holder, "Balloon", {start.x + 40, start.y + 30, kFarZ});
  auto& drift = balloon.AddComponent<rastgele>();
  const glm::vec3 spots[] = {
      {start.x - 30, start.y + 34, kFarZ}, {start.x + 45, start.y + 26, kFarZ}, {start.x + 110, start.y + 38, kFarZ}};
  for (int i = 0; i < 3; ++i) {
    // The spots hang on the holder, not on the balloon, so moving the balloon leaves its targets
    // in place. They carry no cleanup component.
    rl::GameObject& spot = s.CreateObject("BalloonSpot" + std::to_string(i), &holder);
    spot.transform().SetPosition(spots[i]);
    drift.point.push_back(&spot);
  }
  AddShape(s, balloon.transform(), "Envelope", {0, 0, 0}, {0.95f, 0.45f, 0.2f, 1}, kBehindEverything).SetCircle(9);
  AddShape(s, balloon.transform(), "Stripe", {0, 0, -0.01f}, {1, 0.85f, 0.3f, 1}, kBehindEverything + 1)
      .SetRoundedBox({2.4f, 8.6f}, 1.2f);
  AddShape(s, balloon.transform(), "Ropes", {0, -5.2f, 0}, {0.3f, 0.25f, 0.2f, 1}, kBehindEverything)
      .SetPolyline({{-2.6f, 1.2f}, {-0.8f, -1}, {0.8f, -1}, {2.6f, 1.2f}}, 0.12f);
  AddShape(s, balloon.transform(), "Basket", {0, -6.6f, 0}, {0.55f, 0.38f, 0.2f, 1}, kBehindEverything)
      .SetRoundedBox({1.8f, 1.4f}, 0.2f);
}

void LandmarkFarBack(rl::Scene& s, rl::Transform& holder, glm::vec3 start, int stage) {
  // The clamp keeps the index in the table: stage 0 would get the windmill, stage 6 the crane.
  const Landmark& m = kLandmarks[static_cast<size_t>(std::clamp(stage, 1, 5) - 1)];
  rl::GameObject& o = Scenery(s, holder, std::string("Landmark_") + m.kind, {start.x + 70, start.y - 8, kFarthestZ});
  const float h = m.height;
  // A std::string makes the comparisons below test the text rather than the pointer.
  const std::string kind = m.kind;
  if (kind == "windmill") {
    AddShape(s, o.transform(), "Body", {0, 0, 0}, m.body, kBehindEverything)
        .SetPolygon({{-4, 0}, {4, 0}, {2.4f, h}, {-2.4f, h}});
    AddShape(s, o.transform(), "Cap", {0, h, 0}, m.trim, kBehindEverything).SetCircle(5.2f);
    // Four angles in radians, about a quarter turn apart, starting at 0.6 so that the sails stand
    // askew instead of upright.
    for (float a : {0.6f, 2.17f, 3.74f, 5.31f}) {
      const glm::vec2 tip{10 * std::cos(a), 10 * std::sin(a)};
      AddShape(s, o.transform(), "Sail", {0, h, -0.01f}, Shade(m.body, 0.92f), kBehindEverything + 1)
          .SetPolyline({{0, 0}, tip}, 1.6f);
    }
  } else if (kind == "tower") { // a water tower on legs
    // The legs reach 0.7 of the height and the tank begins at 0.64, so they overlap. At 24 m that
    // is 16.8 against 15.36.
    for (float x : {-3.0f, 3.0f})
      AddShape(s, o.transform(), "Leg", {x, h * 0.35f, 0}, m.trim, kBehindEverything)
          .SetRoundedBox({0.6f, h * 0.7f}, 0);
    AddShape(s, o.transform(), "Tank", {0, h * 0.82f, 0}, m.body, kBehindEverything).SetRoundedBox({10, h * 0.36f}, 2);
  } else if (kind == "crane") {
    AddShape(s, o.transform(), "Mast", {0, h / 2, 0}, m.body, kBehindEverything).SetRoundedBox({2, h}, 0);
    AddShape(s, o.transform(), "Jib", {6, h - 1, 0}, m.body, kBehindEverything).SetRoundedBox({26, 1.4f}, 0);
    // The cable's top, at h - 1.5, is tucked inside the jib, which spans h - 1.7 to h - 0.3.
    AddShape(s, o.transform(), "Cable", {16, h - 8, 0}, m.trim, kBehindEverything).SetRoundedBox({0.2f, 13}, 0);
    AddShape(s, o.transform(), "Weight", {-5, h - 2.2f, 0}, m.trim, kBehindEverything).SetRoundedBox({3, 2.4f}, 0.2f);
  } else { // mast or pylon: a tapering lattice
    AddShape(s, o.transform(), "Frame", {0, 0, 0}, m.body, kBehindEverything)
        .SetPolygon({{-3.5f, 0}, {3.5f, 0}, {0.5f, h}, {-0.5f, h}});
    // Bands narrow with the frame but stay a little wider than it. On the 40 m mast they sit at 8,
    // 16, 24 and 32; the first is 6.8 wide where the frame is 5.8.
    for (float y = h * 0.2f; y < h; y += h * 0.2f)
      AddShape(s, o.transform(), "Band", {0, y, -0.01f}, m.trim, kBehindEverything + 1)
          .SetRoundedBox({7 * (1 - y / h) + 1.2f, 0.9f}, 0);
  }
}

} // namespace

rl::GameObject& BuildStartScenery(rl::Scene& s, const StageWorld& world, const StageWorldDef& def) {
  rl::GameObject& holder = s.CreateObject("StartScenery");
  const glm::vec3 start = world.start;
  // The banner and the stand stand on the level start of the first piece.
  const float levelTo = std::max(world.levelTo, start.x + 20);
  StartBanner(s, holder.transform(), {std::min(start.x + 8, levelTo - 5), start.y, 0}, def.palette);
  Grandstand(s, holder.transform(), {std::min(start.x + 26, levelTo - 8), start.y, 0}, def.palette);
  Flags(s, holder.transform(), world.levelFrom + 2, levelTo - 2, start.y);
  Balloon(s, holder.transform(), start);
  LandmarkFarBack(s, holder.transform(), start, def.stage);
  return holder;
}

} // namespace race_build
