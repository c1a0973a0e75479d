// Reads a stage's world from data/stages/<name>.toml; what is missing or unusable comes from the built-in
// description, with a log line saying so.
#include "content/pieces/stage_def.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include <toml++/toml.h>

#include "content/pieces/ground_profile.h"
#include "platform/data_dir.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

// Names are matched exactly, including case; Feature drops a stretch of another kind.
constexpr std::string_view kFeatureKinds[] = {"flat", "hills", "dip", "rise", "steps", "jump", "basin"};

// Logs the lookup's own error and returns empty, leaving the choice of a fallback to the caller.
std::optional<fs::path> FindStageFile(std::string_view stem) {
  std::string error;
  auto file = rl::FindDataFile("stages/" + std::string(stem) + ".toml", error);
  if (!file) rl::Log(error);
  return file;
}

// Turns TOML tables into definitions. The small helpers write to `out` only when the key holds a
// usable value, so whatever the caller put there beforehand acts as the default. `source` starts
// each log line, so a message names the file it concerns.
struct Reader {
  std::string source;

  void Note(const std::string& what) const { rl::Log(source + ": " + what); }

  // Needs at least three entries. With three, such as [0.2, 0.4, 0.6], the alpha already in `out`
  // stays; an entry that is not a number likewise leaves its channel alone.
  static void Color(const toml::table& t, const char* key, rl::Color& out) {
    const toml::array* a = t[key].as_array();
    if (!a || a->size() < 3) return;
    for (size_t i = 0; i < std::min<size_t>(4, a->size()); ++i) {
      if (auto v = (*a)[i].value<double>()) out[static_cast<int>(i)] = static_cast<float>(*v);
    }
  }
  // TOML allows nan and inf as floats; the finite check keeps them out of the range tests and
  // geometry that follow.
  static void Float(const toml::table& t, const char* key, float& out) {
    if (auto v = t[key].value<double>(); v && std::isfinite(*v)) out = static_cast<float>(*v);
  }
  // The clamp also keeps the 64-bit value within what an int can hold.
  static void Int(const toml::table& t, const char* key, int& out) {
    if (auto v = t[key].value<int64_t>()) out = static_cast<int>(std::clamp<int64_t>(*v, -1000000, 1000000));
  }
  static void Text(const toml::table& t, const char* key, std::string& out) {
    if (auto v = t[key].value<std::string>()) out = *v;
  }

  /// Calls read(table) for every table of the array `key`; false when the array is missing or empty.
  template <class F>
  static bool Each(const toml::table& t, const char* key, F&& read) {
    const toml::array* a = t[key].as_array();
    if (!a || a->empty()) return false;
    for (const toml::node& n : *a) {
      if (const toml::table* e = n.as_table()) read(*e);
    }
    // True means only that the array had elements. Entries that are not tables are skipped and
    // `read` may reject others, so a caller that needs a minimum has to count its results, as
    // Parse does for pieces.
    return true;
  }

  std::optional<FeatureDef> Feature(const toml::table& t, const std::string& piece) const {
    FeatureDef f;
    Text(t, "kind", f.kind);
    Float(t, "length", f.length);
    Float(t, "height", f.height);
    Int(t, "count", f.count);
    Float(t, "run", f.run);
    Float(t, "drop", f.drop);
    if (std::find(std::begin(kFeatureKinds), std::end(kFeatureKinds), f.kind) == std::end(kFeatureKinds)) {
      Note("piece '" + piece + "': unknown ground kind '" + f.kind + "'; stretch left out.");
      return std::nullopt;
    }
    // A length of exactly 0.5 is refused and 2000 is accepted. The whole stretch is dropped, not
    // trimmed, so the rest of the piece closes up by its length.
    if (!(f.length > 0.5f) || f.length > 2000 || f.run < 0 || std::abs(f.height) > 200 || f.drop < 0) {
      Note("piece '" + piece + "': a '" + f.kind + "' stretch has lengths or heights out of range; left out.");
      return std::nullopt;
    }
    // Unlike the lengths, a count out of range is corrected: 0 becomes 1 and 100 becomes 40.
    f.count = std::clamp(f.count, 1, 40);
    return f;
  }

  // Reads the ground first, because a piece with no name or no valid stretch is rejected at once.
  // One bad stretch does not cost the piece as long as another survives. The remaining entries are
  // optional.
  std::optional<PieceDef> Piece(const toml::table& t) const {
    PieceDef p;
    Text(t, "name", p.name);
    Each(t, "ground", [&](const toml::table& g) {
      if (auto f = Feature(g, p.name)) p.features.push_back(*f);
    });
    if (p.name.empty() || p.features.empty()) {
      Note("a piece without a name or ground was left out.");
      return std::nullopt;
    }
    Each(t, "coins", [&](const toml::table& c) {
      CoinRunDef run;
      Int(c, "group", run.group);
      Float(c, "from", run.from);
      Int(c, "count", run.count);
      Float(c, "spacing", run.spacing);
      Int(c, "value", run.value);
      Float(c, "arc", run.arc);
      run.count = std::clamp(run.count, 0, 200);
      p.coins.push_back(run);
    });
    if (const toml::array* gems = t["gems"].as_array()) {
      for (const toml::node& n : *gems) {
        if (auto v = n.value<double>()) p.gems.push_back(static_cast<float>(*v));
      }
    }
    Float(t, "ramp", p.ramp);
    if (auto b = t["bridge"].value<bool>()) p.bridge = *b;
    Float(t, "box", p.box);
    Float(t, "billet", p.billet);
    Float(t, "trigger_lead", p.triggerLead);
    if (auto b = t["frozen"].value<bool>()) p.frozen = *b;
    Each(t, "ice", [&](const toml::table& e) {
      StretchDef ice;
      Float(e, "from", ice.from);
      Float(e, "length", ice.length);
      // Only the start and length are checked here. BuildPieceHazards cuts the end to the piece:
      // ice from 35 with length 10 on a piece 40 long covers 35 to 40.
      if (ice.from >= 0 && ice.length > 0.5f) {
        p.ice.push_back(ice);
      } else {
        Note("piece '" + p.name + "': an ice stretch out of range was left out.");
      }
    });
    if (const toml::array* wrecks = t["wrecks"].as_array()) {
      for (const toml::node& n : *wrecks) {
        // These numbers bypass Float, so they need their own finite check. BuildPieceHazards later
        // leaves out a wreck within 2 of either end.
        if (auto v = n.value<double>(); v && std::isfinite(*v)) p.wrecks.push_back(static_cast<float>(*v));
      }
    }
    return p;
  }

  /// A race layout by piece names; one that names a piece twice or a piece the pool lacks is left out.
  std::optional<yapi> Layout(const toml::table& t, const std::vector<PieceDef>& pool) const {
    const toml::array* names = t["pieces"].as_array();
    if (!names || names->empty()) {
      Note("a [[layout]] without pieces was left out.");
      return std::nullopt;
    }
    yapi layout;
    std::string listed;
    for (const toml::node& n : *names) {
      // An entry that is not a string becomes an empty name; Piece admits no nameless piece, so
      // the lookup then fails and the layout is dropped.
      const std::string name = n.value<std::string>().value_or("");
      const auto at = std::find_if(pool.begin(), pool.end(), [&](const PieceDef& p) { return p.name == name; });
      if (at == pool.end()) {
        Note("a [[layout]] names '" + name + "', which is not a piece of the stage; layout left out.");
        return std::nullopt;
      }
      // The layout keeps the index into the pool, not the name, so the pool must not be reordered
      // or replaced afterwards. If two pieces share a name, the first is used.
      layout.Tur1.push_back(static_cast<int>(at - pool.begin()));
      listed += (listed.empty() ? "" : ", ") + name;
    }
    if (const auto twice = RepeatedPiece(layout)) {
      Note("the [[layout]] " + listed + " lists '" + pool[static_cast<size_t>(*twice)].name +
           "' twice, and one piece lies in one place only; layout left out.");
      return std::nullopt;
    }
    return layout;
  }

  // `p` arrives as a copy of the built-in palette, so a colour the file omits keeps its built-in
  // value.
  static StagePalette Palette(const toml::table& t, StagePalette p) {
    Color(t, "sky_top", p.skyTop);
    Color(t, "sky_bottom", p.skyBottom);
    Color(t, "surface", p.surface);
    Color(t, "edge", p.edge);
    Color(t, "fringe", p.fringe);
    Color(t, "dirt", p.dirt);
    Color(t, "strata", p.strata);
    Color(t, "deep", p.deep);
    Color(t, "verge", p.verge);
    Color(t, "lane", p.lane);
    Color(t, "water", p.water);
    Color(t, "wood", p.wood);
    return p;
  }

  static SilhouetteDef Silhouette(const toml::table& t) {
    SilhouetteDef s;
    Text(t, "kind", s.kind);
    Float(t, "z", s.z);
    Float(t, "base", s.base);
    Float(t, "height", s.height);
    Float(t, "period", s.period);
    Color(t, "color", s.color);
    Color(t, "color_bottom", s.colorBottom);
    // Int works on an int, so the unsigned seed passes through one. A negative seed wraps to a
    // large unsigned value and still serves as a seed.
    int seed = static_cast<int>(s.seed);
    Int(t, "seed", seed);
    s.seed = static_cast<uint32_t>(seed);
    s.period = std::clamp(s.period, 40.0f, 2000.0f);
    s.z = std::clamp(s.z, 2.0f, 178.0f);
    return s;
  }

  static PropDef Prop(const toml::table& t) {
    PropDef p;
    Text(t, "kind", p.kind);
    Float(t, "spacing", p.spacing);
    Float(t, "z_min", p.zMin);
    Float(t, "z_max", p.zMax);
    Float(t, "scale", p.scale);
    Color(t, "color", p.color);
    Color(t, "trim", p.trim);
    // BuildProps steps by as little as 0.6 of the spacing, so this floor keeps props at least 1.2
    // apart and its loop moving.
    p.spacing = std::max(p.spacing, 2.0f);
    return p;
  }

  static TreeSetDef TreeSet(const toml::table& t) {
    TreeSetDef s;
    Text(t, "kind", s.kind);
    Float(t, "spacing", s.spacing);
    Float(t, "scale", s.scale);
    Color(t, "leaf", s.leaf);
    Color(t, "trunk", s.trunk);
    s.spacing = std::max(s.spacing, 2.0f);
    return s;
  }

  static ObstacleDef Obstacle(const toml::table& t) {
    ObstacleDef o;
    Text(t, "kind", o.kind);
    Float(t, "size", o.size);
    Float(t, "mass", o.mass);
    Color(t, "color", o.color);
    Color(t, "trim", o.trim);
    o.size = std::clamp(o.size, 0.2f, 3.0f);
    o.mass = std::clamp(o.mass, 1.0f, 2000.0f);
    return o;
  }
};

// For these stages Parse insists on exactly four tree sets; the others keep whatever the file
// lists, even none.
bool NeedsTreeSets(int stage) { return stage == 1 || stage == 3 || stage == 4; }

// Starts from the built-in stage and lays the file over it section by section, so one bad section
// costs only itself. Order matters in two places: the finish piece must be settled before the gate
// is limited to its length, and the piece list before layouts turn names into indices.
StageWorldDef Parse(const toml::table& t, int stage, const Reader& in) {
  StageWorldDef def = BuiltInStageWorldDef(stage);
  // An untouched copy, needed because the lists in `def` are cleared before reading so that the
  // file's entries replace the built-in ones instead of joining them.
  const StageWorldDef builtIn = def;
  Reader::Text(t, "name", def.name);
  Reader::Float(t, "max_slope", def.maxSlope);
  const auto missing = [&](const char* entry) {
    in.Note(std::string("no usable ") + entry + "; using the built-in one.");
  };

  if (const toml::table* p = t["palette"].as_table())
    def.palette = Reader::Palette(*p, builtIn.palette);
  else
    missing("[palette]");
  if (const toml::table* g = t["ground"].as_table()) {
    Reader::Text(*g, "texture", def.ground.texture);
    Reader::Float(*g, "band", def.ground.band);
    Reader::Float(*g, "friction", def.ground.friction);
    def.ground.friction = std::clamp(def.ground.friction, 0.05f, 3.0f);
  } else {
    missing("[ground]");
  }
  def.backdrop.clear();
  if (!Reader::Each(t, "backdrop", [&](const toml::table& e) { def.backdrop.push_back(Reader::Silhouette(e)); })) {
    missing("[[backdrop]]");
    def.backdrop = builtIn.backdrop;
  }
  def.props.clear();
  if (!Reader::Each(t, "prop", [&](const toml::table& e) { def.props.push_back(Reader::Prop(e)); })) {
    missing("[[prop]]");
    def.props = builtIn.props;
  }
  def.treeSets.clear();
  Reader::Each(t, "tree_set", [&](const toml::table& e) { def.treeSets.push_back(Reader::TreeSet(e)); });
  if (NeedsTreeSets(stage) && def.treeSets.size() != 4) {
    missing("[[tree_set]] (four are needed)");
    def.treeSets = builtIn.treeSets;
  }
  def.boxes.clear();
  def.billets.clear();
  if (!Reader::Each(t, "box", [&](const toml::table& e) { def.boxes.push_back(Reader::Obstacle(e)); })) {
    missing("[[box]]");
    def.boxes = builtIn.boxes;
  }
  if (!Reader::Each(t, "billet", [&](const toml::table& e) { def.billets.push_back(Reader::Obstacle(e)); })) {
    missing("[[billet]]");
    def.billets = builtIn.billets;
  }
  std::optional<PieceDef> first;
  // If this fails, def.first still holds the built-in piece, so a log line is enough.
  if (const toml::table* f = t["first"].as_table()) first = in.Piece(*f);
  if (first)
    def.first = *first;
  else
    missing("[first]");
  def.pieces.clear();
  Reader::Each(t, "piece", [&](const toml::table& e) {
    if (auto p = in.Piece(e)) def.pieces.push_back(*p);
  });
  // A list that is too short is replaced whole, not topped up, so the file's single valid piece is
  // lost too.
  if (def.pieces.size() < 2) {
    missing("[[piece]] list (two or more are needed)");
    def.pieces = builtIn.pieces;
  }
  std::optional<PieceDef> finish;
  if (const toml::table* f = t["finish"].as_table()) {
    finish = in.Piece(*f);
    Reader::Float(*f, "gate", def.finishAt);
  }
  if (finish) {
    def.finish = *finish;
  } else {
    missing("[finish]");
    def.finish = builtIn.finish;
    // The gate may already have been read from the rejected table, so it is reset along with the
    // piece it belongs to.
    def.finishAt = builtIn.finishAt;
  }
  // Keeps the gate at least 1 from both ends: on a finish 30 long, 45 becomes 29. The inner max
  // stops the upper bound falling below 1 on a very short piece, since std::clamp requires ordered
  // bounds.
  def.finishAt = std::clamp(def.finishAt, 1.0f, std::max(1.0f, BuildGroundProfile(def.finish.features).length() - 1));
  def.layouts.clear();
  Reader::Each(t, "layout", [&](const toml::table& e) {
    if (auto l = in.Layout(e, def.pieces)) def.layouts.push_back(*l);
  });
  if (def.layouts.empty()) {
    missing("[[layout]] (one or more that can be laid are needed)");
    // Sized from the pool now in use, which may be the built-in one.
    def.layouts = DefaultLayouts(def.pieces.size());
  }
  return def;
}

} // namespace

// Stages count from 1, so 4 gives "snow". Outside 1 to 5 the result is empty, which
// LoadStageWorldDef takes to mean no such stage.
std::string_view StageFileName(int stage) {
  static constexpr std::string_view kNames[] = {"village", "desert", "hills", "snow", "city"};
  return stage >= 1 && stage <= 5 ? kNames[stage - 1] : std::string_view{};
}

// Works on text already in memory; `source` only labels messages. A syntax error gives up the
// whole file for the built-in stage, while a bad entry in readable TOML is handled piecemeal by
// Parse.
StageWorldDef ParseStageWorldDef(std::string_view text, int stage, std::string_view source) {
  const Reader in{std::string(source)};
  try {
    const toml::table t = toml::parse(text, std::string(source));
    return Parse(t, stage, in);
  } catch (const toml::parse_error& e) {
    std::ostringstream why;
    why << e.description() << " at line " << e.source().begin.line;
    in.Note("could not be read (" + why.str() + "); using the built-in stage.");
    return BuiltInStageWorldDef(stage);
  }
}

// Returns a usable definition on each of its fallback paths: an unknown stage number becomes stage
// 1, while a missing or unreadable file gives the built-in version of the stage asked for.
StageWorldDef LoadStageWorldDef(int stage) {
  if (StageFileName(stage).empty()) {
    rl::Log("stages: there is no stage " + std::to_string(stage) + "; using the built-in village.");
    return BuiltInStageWorldDef(1);
  }
  const std::string source = "stages/" + std::string(StageFileName(stage)) + ".toml";
  const auto path = FindStageFile(StageFileName(stage));
  if (!path) {
    rl::Log(source + ": not found; using the built-in stage.");
    return BuiltInStageWorldDef(stage);
  }
  const Reader in{source};
  try {
    return Parse(toml::parse_file(path->string()), stage, in);
  } catch (const toml::parse_error& e) {
    std::ostringstream why;
    why << e.description() << " at line " << e.source().begin.line;
    in.Note("could not be read (" + why.str() + "); using the built-in stage.");
    return BuiltInStageWorldDef(stage);
  }
}
