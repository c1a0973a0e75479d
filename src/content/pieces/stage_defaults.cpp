// The built-in stage descriptions: what a stage falls back to when its file or one of its entries is
// missing. Gentle, complete and valid; the real stages live in data/stages/.
#include <algorithm>

#include "content/pieces/stage_def.h"

namespace {

/// Coins in each of the three groups: small values early, bigger ones later in the run.
void StandardCoins(PieceDef& p, float from) {
  // Indexed by group number: group 0 pays 5 a coin, group 1 pays 10 and group 2 pays 25, so a full
  // row of eight is worth 40, 80 or 200.
  const int values[3] = {5, 10, 25};
  for (int g = 0; g < 3; ++g) {
    CoinRunDef run;
    run.group = g;
    // The three rows overlap along x. With from = 20 they cover 20 to 34, 24 to 38 and 28 to 42 m.
    // That works because the groups belong to different distances of the run, so they are not
    // meant to be seen together.
    run.from = from + 4.0f * g;
    run.count = 8;
    run.spacing = 2;
    run.value = values[g];
    p.coins.push_back(run);
  }
}

// Builds a pool piece whose pickups all hang off coinsFrom: the last coin row ends 22 m after it
// and the gems follow at 30 and 60 m. The features must therefore add up to more than coinsFrom +
// 60, and nothing here checks it.
PieceDef Piece(const char* name, std::vector<FeatureDef> features, float coinsFrom) {
  PieceDef p;
  p.name = name;
  p.features = std::move(features);
  StandardCoins(p, coinsFrom);
  p.gems = {coinsFrom + 30, coinsFrom + 60};
  return p;
}

std::vector<PieceDef> Pieces() {
  std::vector<PieceDef> out;
  out.push_back(Piece("Rolling", {Feature("flat", 14), Feature("hills", 120, 2, 3), Feature("flat", 16)}, 20));
  // The ground is 16 + 60 + 70 = 146 m long, so the dip ends at 76 and the box point at 110 stands
  // on the closing flat.
  PieceDef dip = Piece("Dip", {Feature("flat", 16), Feature("dip", 60, 4), Feature("flat", 70)}, 10);
  dip.box = 110;
  out.push_back(dip);
  out.push_back(Piece("Crest", {Feature("flat", 14), Feature("hills", 80, 6), Feature("flat", 56)}, 20));
  // The ramp rises 1.4 m over 10 m, putting the lip at x = 40, and the landing falls 3.4 m over
  // the next 26. The piece so ends 2 m lower than it starts, level again from x = 66, which keeps
  // the billet point at 100 on flat ground.
  PieceDef jump = Piece("Jump", {Feature("flat", 30), Feature("jump", 26, 1.4f, 1, 10, 3.4f), Feature("flat", 80)}, 8);
  jump.billet = 100;
  out.push_back(jump);
  // The basin ends at x = 50. The coins (60 to 82) and the ramp's foot at 95 lie beyond it, the
  // latter because a ramp needs level ground.
  PieceDef pond = Piece("Pond", {Feature("flat", 24), Feature("basin", 26, 1.5f, 1, 7), Feature("flat", 90)}, 60);
  pond.bridge = true;
  pond.ramp = 95;
  out.push_back(pond);
  // Three steps of 1 m lift the track 3 m by x = 64, so coins start at 70, past the last riser.
  // The second gem then lands at 130, only 4 m before the piece ends.
  out.push_back(Piece("Steps", {Feature("flat", 16), Feature("steps", 48, 1, 3, 5), Feature("flat", 70)}, 70));
  out.push_back(Piece("Climb",
                      {Feature("flat", 12), Feature("rise", 110, 14), Feature("flat", 20), Feature("rise", 60, -8),
                       Feature("flat", 16)},
                      20));
  return out;
}

// Starts from the struct's own colours and overrides only what differs, so a new field needs a
// sensible default there. Stage 1 takes them all, stage 3 keeps the default sky, lane, water and
// wood, and wood is the same everywhere.
StagePalette PaletteFor(int stage) {
  StagePalette p;
  switch (stage) {
    case 2:
      p.skyTop = {0.30f, 0.58f, 0.92f, 1};
      p.skyBottom = {0.98f, 0.86f, 0.62f, 1};
      p.surface = {0.96f, 0.82f, 0.48f, 1};
      p.edge = {0.85f, 0.66f, 0.33f, 1};
      p.fringe = {0.98f, 0.88f, 0.58f, 1};
      p.dirt = {0.86f, 0.58f, 0.30f, 1};
      p.strata = {0.74f, 0.47f, 0.24f, 1};
      p.deep = {0.55f, 0.32f, 0.18f, 1};
      p.verge = {0.93f, 0.74f, 0.45f, 1};
      p.lane = {0.85f, 0.68f, 0.40f, 1};
      break;
    case 3:
      p.surface = {0.36f, 0.62f, 0.22f, 1};
      p.edge = {0.25f, 0.47f, 0.16f, 1};
      p.fringe = {0.42f, 0.68f, 0.26f, 1};
      p.dirt = {0.48f, 0.40f, 0.33f, 1};
      p.strata = {0.40f, 0.34f, 0.29f, 1};
      p.deep = {0.26f, 0.22f, 0.20f, 1};
      p.verge = {0.33f, 0.55f, 0.32f, 1};
      break;
    case 4:
      p.skyTop = {0.42f, 0.55f, 0.80f, 1};
      p.skyBottom = {0.85f, 0.90f, 0.98f, 1};
      p.surface = {0.96f, 0.98f, 1.00f, 1};
      p.edge = {0.78f, 0.86f, 0.95f, 1};
      p.fringe = {1, 1, 1, 1};
      p.dirt = {0.55f, 0.60f, 0.70f, 1};
      p.strata = {0.45f, 0.50f, 0.60f, 1};
      p.deep = {0.30f, 0.33f, 0.42f, 1};
      p.verge = {0.86f, 0.90f, 0.97f, 1};
      p.lane = {0.80f, 0.86f, 0.94f, 1};
      p.water = {0.60f, 0.80f, 0.95f, 0.8f};
      break;
    case 5:
      p.skyTop = {0.25f, 0.35f, 0.60f, 1};
      p.skyBottom = {0.95f, 0.70f, 0.55f, 1};
      p.surface = {0.32f, 0.32f, 0.35f, 1};
      p.edge = {0.95f, 0.85f, 0.20f, 1};
      p.fringe = {0.85f, 0.85f, 0.80f, 1};
      p.dirt = {0.50f, 0.47f, 0.45f, 1};
      p.strata = {0.42f, 0.40f, 0.38f, 1};
      p.deep = {0.28f, 0.26f, 0.26f, 1};
      p.verge = {0.42f, 0.45f, 0.52f, 1};
      p.lane = {0.26f, 0.26f, 0.29f, 1};
      break;
    default:
      break;
  }
  return p;
}

} // namespace

StageWorldDef BuiltInStageWorldDef(int stage) {
  StageWorldDef d;
  // Has to be in range before the lookups below, since both tables hold five entries read at stage
  // - 1. Stage 9, for example, becomes 1 and reads "Village" and "grass".
  d.stage = stage >= 1 && stage <= 5 ? stage : 1;
  static const char* const kNames[] = {"Village", "Desert", "Hills", "Snow", "City"};
  d.name = kNames[d.stage - 1];
  d.palette = PaletteFor(d.stage);
  static const char* const kTextures[] = {"grass", "sand", "grass", "snow", "asphalt"};
  d.ground.texture = kTextures[d.stage - 1];

  SilhouetteDef far;
  far.kind = d.stage == 5 ? "skyline" : "ridge";
  far.z = 140;
  far.base = 6;
  far.height = 40;
  far.period = 320;
  // Mostly horizon colour, so the distant layer fades into the sky. In the village red comes to
  // 0.82 * 0.8 + 0.36 * 0.2 = 0.728. Alpha is then set outright, not left to the mix.
  far.color = d.palette.skyBottom * 0.8f + d.palette.deep * 0.2f;
  far.color.a = 1;
  // Copied from the far layer, so each field that should differ has to be set again below, the
  // seed included.
  SilhouetteDef near = far;
  near.kind = "ridge";
  near.z = 55;
  near.base = -2;
  near.height = 10;
  near.period = 180;
  near.color = d.palette.verge * 0.8f + d.palette.skyBottom * 0.2f;
  near.color.a = 1;
  near.seed = 2;
  d.backdrop = {far, near};

  PropDef rock;
  d.props = {rock};
  if (d.stage == 1 || d.stage == 3 || d.stage == 4) {
    const char* const kinds[4] = {"oak", "pine", "birch", "bush"};
    for (const char* k : kinds) {
      TreeSetDef t;
      // Snow still gets four sets, all of one kind, so a tree set index from 0 to 3 stays valid
      // there too.
      t.kind = d.stage == 4 ? "snowpine" : k;
      d.treeSets.push_back(t);
    }
  }
  ObstacleDef crate;
  crate.size = 0.35f;
  crate.mass = 550;
  d.boxes = {crate};
  ObstacleDef log;
  log.kind = "log";
  log.size = 0.3f;
  log.mass = 380;
  d.billets = {log};

  d.first.name = "ilkseviye";
  // The vehicles start 40 m into this piece, which leaves 35 m of flat ahead of them before the
  // low hill. The coins at 50 begin 10 m past the start.
  d.first.features = {Feature("flat", 75), Feature("hills", 50, 1.2f), Feature("flat", 15)};
  StandardCoins(d.first, 50);
  d.pieces = Pieces();
  // Needs the pool filled first, since the layouts hold indices into it.
  d.layouts = DefaultLayouts(d.pieces.size());
  d.finish.name = "FinishPiece";
  d.finish.features = {Feature("flat", 120)};
  d.finishAt = 30;
  return d;
}

std::vector<yapi> DefaultLayouts(size_t poolSize) {
  // An empty pool gives n = 0: the loop is skipped, so the modulo never divides by zero, and three
  // empty layouts come back.
  const int n = static_cast<int>(std::min<size_t>(poolSize, 4));
  std::vector<yapi> out(3);
  for (int i = 0; i < n; ++i) {
    out[0].Tur1.push_back(i);
    out[1].Tur1.push_back(n - 1 - i);
    // Forward, backward and rotated by one. A pool of seven gives 0 1 2 3, then 3 2 1 0, then 1 2
    // 3 0.
    out[2].Tur1.push_back((i + 1) % n);
  }
  return out;
}
