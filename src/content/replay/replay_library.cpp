/*
 * Keeps replays as .rlr files in one folder and finds them again. File names are put together from
 * the replay's info fields; KeepIfBest writes to one fixed path per stage, while Save looks for a
 * free name. The folder path is the only state, so each call looks at the disk afresh.
 */
#include "content/replay/replay_library.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "foundation/scene_names.h"

namespace fs = std::filesystem;

namespace {

// Text without a leading number, or with one too large for an int, leaves 0 and throws nothing. A
// stage of 0 is then turned away by KeepIfBest.
int InfoInt(const rl::Replay& r, std::string_view key) {
  const std::string v = r.Info(key);
  int out = 0;
  std::from_chars(v.data(), v.data() + v.size(), out);
  return out;
}

// Must match the prefix that BestOf writes, as List sorts by it.
bool IsBestFile(const fs::path& p) { return p.filename().string().rfind("best-", 0) == 0; }

} // namespace

std::string StageSlug(int stage) {
  if (stage < 1 || stage > 5) return "stage";
  std::string s = scenes::kRaces[stage - 1];
  // The unsigned char matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string ModeSlug(int mode) { return mode == 1 ? "vs" : mode == 2 ? "battle" : "single"; }

std::string ReplayLibrary::FileName(const rl::Replay& r) {
  std::string date = r.Info("date"); // "2026-12-30 101502"
  std::replace(date.begin(), date.end(), ' ', '-');
  if (date.empty()) date = "undated";
  return StageSlug(InfoInt(r, "stage")) + "-" + ModeSlug(InfoInt(r, "mode")) + "-" + date + "-" +
         std::to_string(InfoInt(r, "distance")) + "m.rlr";
}

fs::path ReplayLibrary::BestOf(int stage) const { return folder_ / ("best-" + StageSlug(stage) + ".rlr"); }

std::optional<fs::path> ReplayLibrary::KeepIfBest(const rl::Replay& replay, std::string& error) const {
  const int stage = InfoInt(replay, "stage");
  if (stage < 1 || stage > 5 || InfoInt(replay, "mode") != 0 || replay.frames.empty()) return std::nullopt;
  const fs::path best = BestOf(stage);
  rl::ReplayError readError;
  // Only the kept file's info is compared. A tie keeps the earlier run, so 532 against a kept 532
  // writes nothing.
  if (const auto kept = rl::PeekReplayFile(best, readError);
      kept && InfoInt(*kept, "distance") >= InfoInt(replay, "distance"))
    return std::nullopt;
  if (!rl::SaveReplayFile(best, replay, error)) return std::nullopt;
  return best;
}

std::optional<fs::path> ReplayLibrary::Save(const rl::Replay& replay, std::string& error) const {
  fs::path file = folder_ / FileName(replay);
  for (int n = 2; fs::exists(file); ++n) { // never over an earlier one
    std::string name = FileName(replay);
    // Cuts the four characters of ".rlr" and numbers the plain name again each time, so
    // "-532m.rlr" is followed by "-532m-2.rlr" and "-532m-3.rlr", not "-2-3".
    file = folder_ / (name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".rlr");
  }
  if (!rl::SaveReplayFile(file, replay, error)) return std::nullopt;
  return file;
}

std::vector<ReplayLibrary::Entry> ReplayLibrary::List() const {
  std::vector<Entry> out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list.
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
    if (!e.is_regular_file(ec) || e.path().extension() != ".rlr") continue;
    Entry entry{e.path(), std::nullopt, {}};
    rl::ReplayError readError;
    entry.head = rl::PeekReplayFile(e.path(), readError);
    // An unreadable file stays in the list with its reason.
    if (!entry.head) entry.error = readError.message;
    out.push_back(std::move(entry));
  }
  auto date = [](const Entry& e) { return e.head ? e.head->Info("date") : std::string(); };
  // Dates compare as text, which works because they run from year to second. Equal dates fall back
  // to the path to keep the order definite, and entries without a date come last.
  std::sort(out.begin(), out.end(), [&](const Entry& a, const Entry& b) {
    if (IsBestFile(a.file) != IsBestFile(b.file)) return IsBestFile(a.file);
    if (IsBestFile(a.file) || date(a) == date(b)) return a.file < b.file;
    return date(a) > date(b);
  });
  return out;
}
