#pragma once
// A stage's world as data: its palette, ground look, backdrop, props, tree sets, obstacle templates and
// terrain pieces, read from data/stages/<name>.toml. Lengths are metres along a piece's local x (the
// piece starts at 0); heights are metres.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "world/terrain/yapi.h"

/// One stretch of a piece's ground. Every kind starts and ends level, so stretches and pieces join
/// without a kink of their own.
struct FeatureDef {
  /// flat, hills, dip, rise, steps, jump, basin
  std::string kind = "flat";
  float length = 20; // jump: the landing after the lip
  /// hills: height of each hill; dip, basin: depth; rise: climb (negative descends); steps: each step's
  /// height (negative descends); jump: height of the lip
  float height = 0;
  int count = 1;  // hills: number of hills; steps: number of steps
  float run = 0;  // steps: each riser's length; basin: each bank's length; jump: the ramp up to the lip
  float drop = 0; // jump: how far the landing falls below the lip
};

[[nodiscard]] inline FeatureDef Feature(const char* kind, float length, float height = 0, int count = 1, float run = 0,
                                        float drop = 0) {
  FeatureDef f;
  f.kind = kind;
  f.length = length;
  f.height = height;
  f.count = count;
  f.run = run;
  f.drop = drop;
  return f;
}

/// A row of coins along a piece, in one coin group.
struct CoinRunDef {
  int group = 0; // 0 shown up to 300 m, 1 from 300 to 500 m, 2 from 500 m
  float from = 0;
  int count = 5;
  float spacing = 2;
  int value = 5;
  float arc = 0; // height of an arch over the row, above the usual lift
};

/// A stretch along a piece: from x `from`, `length` metres on.
struct StretchDef {
  float from = 0;
  float length = 10;
};

struct PieceDef {
  std::string name;
  std::vector<FeatureDef> features;
  std::vector<CoinRunDef> coins;
  std::vector<float> gems; // x of each gem
  float ramp = -1;         // x of the optional ramp's foot (on level ground); < 0: none
  bool bridge = false;     // the piece's basin gets an optional bridge
  float box = -1;          // x of the box spawn point; < 0: none
  float billet = -1;       // x of the billet spawn point; < 0: none
  float triggerLead = 45;  // the end trigger stands this far before the end
  /// Hazards. The basin holds water wherever the stage draws water; frozen, that water is a solid level
  /// sheet of ice.
  bool frozen = false;
  std::vector<StretchDef> ice; // ice lying on the ground
  std::vector<float> wrecks;   // x of each car wreck standing on the ground
};

struct StagePalette {
  rl::Color skyTop{0.35f, 0.62f, 0.95f, 1}, skyBottom{0.82f, 0.93f, 1, 1};
  rl::Color surface{0.45f, 0.75f, 0.25f, 1}; // the top band of the ground
  rl::Color edge{0.32f, 0.58f, 0.18f, 1};    // the line under the band
  rl::Color fringe{0.50f, 0.80f, 0.30f, 1};  // grass blades, snow lumps, kerb
  rl::Color dirt{0.62f, 0.45f, 0.28f, 1};
  rl::Color strata{0.50f, 0.36f, 0.22f, 1};
  rl::Color deep{0.36f, 0.25f, 0.17f, 1};
  rl::Color verge{0.40f, 0.66f, 0.30f, 1}; // the land just behind the track
  rl::Color lane{0.38f, 0.55f, 0.24f, 1};  // opponent lanes
  rl::Color water{0.25f, 0.55f, 0.85f, 0.7f};
  rl::Color wood{0.55f, 0.38f, 0.22f, 1}; // bridges, ramps, fences
};

struct GroundStyle {
  /// surface detail: grass, sand, snow, asphalt
  std::string texture = "grass";
  float band = 0.55f; // thickness of the top band
  float friction = 1; // of the ground's physics material
};

/// A far layer of the backdrop, repeated along x.
struct SilhouetteDef {
  std::string kind = "ridge"; // ridge, dunes, peaks, mesas, skyline, clouds
  float z = 60;               // depth behind the track
  float base = 0;             // height of the layer's foot line above the camera's target
  float height = 10;          // height of its features
  float period = 240;         // the layer repeats every this many metres
  rl::Color color{0.5f, 0.7f, 0.5f, 1};
  rl::Color colorBottom{-1, 0, 0, 0}; // gradient end when r >= 0
  uint32_t seed = 1;
};

/// Roadside objects behind the track.
struct PropDef {
  std::string kind = "rock"; // fence, haystack, cottage, cactus, rock, deadbush, sign, lamp, building, snowman
  float spacing = 20;        // mean metres between two
  float zMin = 5, zMax = 8;
  float scale = 1;
  rl::Color color{0.5f, 0.5f, 0.5f, 1};
  rl::Color trim{0.3f, 0.3f, 0.3f, 1};
};

/// One background tree set (index 0 to 3).
struct TreeSetDef {
  std::string kind = "oak"; // oak, poplar, pine, snowpine, birch, bare, orchard, bush
  float spacing = 16;
  float scale = 1;
  rl::Color leaf{0.25f, 0.50f, 0.20f, 1};
  rl::Color trunk{0.40f, 0.27f, 0.16f, 1};
};

/// An obstacle template: a box kind (crate, bale) or a billet kind (log, pipe).
struct ObstacleDef {
  std::string kind = "crate";
  float size = 0.9f; // box edge or billet diameter
  float mass = 30;   // kg
  rl::Color color{0.62f, 0.44f, 0.24f, 1};
  rl::Color trim{0.42f, 0.28f, 0.14f, 1};
};

struct StageWorldDef {
  int stage = 1;
  std::string name = "Village";
  float maxSlope = 20; // degrees: steepest ground a piece may have before any tilt
  StagePalette palette;
  GroundStyle ground;
  std::vector<SilhouetteDef> backdrop;
  std::vector<PropDef> props;
  std::vector<TreeSetDef> treeSets; // four in the village, hills and snow
  std::vector<ObstacleDef> boxes;
  std::vector<ObstacleDef> billets;
  PieceDef first; // "ilkseviye": flat where the vehicles start
  std::vector<PieceDef> pieces;
  /// race tracks: each lists pool pieces (indices into `pieces`) in the order they are laid
  std::vector<yapi> layouts;
  /// laid at the end of a race track; its finish gate stands `finishAt` metres into it
  PieceDef finish;
  float finishAt = 30;
};

/// The stage's file name stem (1 village, 2 desert, 3 hills, 4 snow, 5 city); "" outside 1 to 5.
[[nodiscard]] std::string_view StageFileName(int stage);
/// The built-in description of a stage (1 to 5; others read as 1): the fallback for a missing file or entry.
[[nodiscard]] StageWorldDef BuiltInStageWorldDef(int stage);
/// Three race layouts through a pool of `poolSize` pieces (up to four pieces each, none twice): the
/// fallback when a stage's file has no layout that can be laid.
[[nodiscard]] std::vector<yapi> DefaultLayouts(size_t poolSize);
/// Reads data/stages/<name>.toml. A missing file, or a missing or unusable entry in it, falls back to the
/// built-in one with a log line.
[[nodiscard]] StageWorldDef LoadStageWorldDef(int stage);
/// The same from TOML text (tests); `source` names it in log lines.
[[nodiscard]] StageWorldDef ParseStageWorldDef(std::string_view text, int stage, std::string_view source = "stage");
