#include "content/pieces/piece_hazards.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/hazards/hazards.h"
#include "content/pieces/shape_kit.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "world/world_names.h"

namespace pieces {

namespace {

constexpr float kIceDepth = -0.3f; // in front of the ground's face, behind the near wheels
const rl::Color kIce{0.8f, 0.93f, 1.0f, 0.92f};

/// A pale sheet following the ground from x0 to x1, and its ice volume.
void IceSheet(rl::Scene& s, rl::Transform& holder, const GroundProfile& g, float x0, float x1) {
  std::vector<glm::vec2> line;
  float low = g.HeightAt(x0), high = low;
  for (float x = x0;; x = std::min(x + 0.5f, x1)) {
    const float y = g.HeightAt(x);
    low = std::min(low, y);
    high = std::max(high, y);
    line.push_back({x, y + 0.02f});
    if (x >= x1) break;
  }
  BuildIceVolume(s, holder, x0, x1 - x0, low - 0.3f, high + kIceHeight);
  AddShape(s, holder, "IceSheet", {0, 0, kIceDepth}, kIce, 5).SetPolyline(line, 0.14f);
  // A few glints along it.
  Layout rnd(SeedOf("ice", static_cast<uint32_t>(x0 * 10)));
  for (float x = x0 + rnd.Range(0.5f, 2); x < x1 - 1; x += rnd.Range(2.5f, 5)) {
    const float y = g.HeightAt(x) + 0.05f;
    AddShape(s, holder, "Glint", {0, 0, kIceDepth - 0.01f}, {1, 1, 1, 0.95f}, 6)
        .SetPolyline({{x, y}, {x + rnd.Range(0.4f, 1.0f), y}}, 0.04f);
  }
}

/// Water frozen solid at its line: a level sheet of ice from bank to bank, so a vehicle slides straight
/// across instead of crawling up an icy bank (where the drive model's low-grip boost tips it over).
void FrozenOver(rl::Scene& s, rl::Transform& holder, float a, float b, float level,
                const rl::PhysicsMaterialPtr& material) {
  rl::GameObject& sheet = s.CreateObject("FrozenWater", &holder);
  sheet.SetLayer(world_names::kTerrainLayer);
  sheet.SetTag(std::string(world_names::kTerrainTag));
  auto& deck = sheet.AddComponent<rl::ChainCollider>();
  deck.points = {{a - 0.2f, level}, {b + 0.2f, level}};
  deck.SetMaterial(material);
  BuildIceVolume(s, holder, a, b - a, level - 0.3f, level + kIceHeight);
  AddShape(s, holder, "IceSheet", {0, 0, kIceDepth}, kIce, 5)
      .SetPolyline({{a, level - 0.04f}, {b, level - 0.04f}}, 0.1f);
}

void Basin(rl::Scene& s, rl::Transform& holder, const GroundProfile& g, const PieceDef& def, const StageWorldDef& stage,
           const rl::PhysicsMaterialPtr& material) {
  const GroundSpan* basin = g.FindSpan("basin");
  if (!basin || stage.palette.water.a <= 0.01f) return; // none, or a dry bed
  // Where the ground lies under the water line, as the water is drawn.
  const float level = basin->y0 - kWaterBelowRim;
  float a = basin->x0, b = basin->x1;
  while (a < b && g.HeightAt(a) >= level) a += 0.1f;
  while (b > a && g.HeightAt(b) >= level) b -= 0.1f;
  if (b - a < 0.5f) return;
  if (def.frozen) {
    FrozenOver(s, holder, a, b, level, material);
    return;
  }
  const float bed = std::min(g.HeightAt((a + b) / 2), g.LowestY());
  BuildWaterVolume(s, holder, a, b - a, bed - 0.3f, level);
}

} // namespace

void BuildPieceHazards(rl::Scene& s, rl::Transform& bas, const GroundProfile& g, const PieceDef& def,
                       const StageWorldDef& stage, const rl::PhysicsMaterialPtr& ground) {
  rl::GameObject& holder = s.CreateObject("Hazards", &bas);
  Basin(s, holder.transform(), g, def, stage, ground);
  for (const StretchDef& ice : def.ice) {
    const float x0 = std::clamp(ice.from, 0.0f, g.length());
    const float x1 = std::clamp(ice.from + ice.length, 0.0f, g.length());
    if (x1 - x0 > 0.5f) IceSheet(s, holder.transform(), g, x0, x1);
  }
  if (def.wrecks.empty()) return;
  rl::GameObject& pieces = BuildWreckPieces(s, holder.transform());
  for (float x : def.wrecks) {
    if (x < 2 || x > g.length() - 2) {
      rl::Log("stage " + stage.name + ", piece '" + def.name + "': a wreck lies beyond the piece; left out.");
      continue;
    }
    BuildWreck(s, holder.transform(), {x, g.HeightAt(x)}, pieces);
  }
}

} // namespace pieces
