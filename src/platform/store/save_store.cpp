#include "platform/save_store.h"

#include "platform/store/store_db.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <utility>
#include <vector>

namespace rl {
namespace {

namespace fs = std::filesystem;

// Owner-only: the save holds the player's name and nothing anybody else on
// the machine needs to read.
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

constexpr const char* kSidecars[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  fs::file_type type = fs::symlink_status(p, ec).type();
  return type != fs::file_type::not_found && type != fs::file_type::none;
}

// A -wal or rollback -journal with something in it holds writes the main file
// lacks, or half a transaction still to undo: the main file read on its own
// would not be what the save says.
bool HasJournalContent(const fs::path& file) {
  for (const char* side : {"-wal", "-journal"}) {
    const fs::path p = WithSuffix(file, side);
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec ? Exists(p) : size > 0) return true;
  }
  return false;
}

// Renames the database and whatever -wal/-shm it has to
// "<name>.corrupt-<unix time>[-wal|-shm]", keeping SQLite's sidecar naming so
// the set can still be opened together for a look. Returns the new main path,
// or empty if anything could not be moved (the caller must then not reuse the
// original path: a stale -wal left behind would be replayed into a new file).
fs::path MoveAside(const fs::path& file, std::string& error) {
  std::string stamp = ".corrupt-";
  stamp += std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path target = WithSuffix(file, stamp);
  for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm")); ++n) {
    target = WithSuffix(file, stamp + "." + std::to_string(n)); // never overwrite an earlier one
  }
  std::error_code ec;
  if (Exists(file)) {
    fs::rename(file, target, ec);
    if (ec) {
      error = ec.message();
      return {};
    }
  }
  for (const char* side : kSidecars) {
    fs::path from = WithSuffix(file, side);
    if (!Exists(from)) continue;
    fs::rename(from, WithSuffix(target, side), ec);
    if (ec) {
      error = "moved the main file but not its " + std::string(side) + " file: " + ec.message();
      return {};
    }
  }
  return target;
}

} // namespace

SaveStore::SaveStore(InMemoryTag) {
  Db::Opened opened = Db::Open(":memory:", Access::kMemory, ints_, strings_);
  db_ = std::move(opened.db);
  if (!db_) StoreLog("in-memory store has no database (" + opened.error + "); keeping values in the cache only");
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
  return std::unique_ptr<SaveStore>(new SaveStore(InMemoryTag{}));
}

SaveStore::SaveStore(fs::path file) {
  try {
    OpenFile(file);
  } catch (const std::exception& e) {
    StoreLog(std::string("cannot open save file: ") + e.what() + "; progress will be kept in memory only");
    ints_.clear();
    strings_.clear();
    SwitchToMemory();
  }
}

void SaveStore::OpenFile(const fs::path& file) {
  std::error_code ec;
  fs::path abs = fs::absolute(file, ec); // SQLite here reads "file:..." names as URIs
  if (ec) abs = file;
  if (file.empty()) return UseMemory(abs, "no path given");
  if (abs.has_parent_path()) fs::create_directories(abs.parent_path(), ec);

  if (Exists(abs)) {
    // Only ever move a file aside: a mistyped path naming a directory must
    // not get that directory renamed.
    if (!fs::is_regular_file(abs, ec)) return UseMemory(abs, "it is not a regular file");
    return OpenExisting(file, abs);
  }
  bool stale_sidecars = false;
  for (const char* side : kSidecars) stale_sidecars = stale_sidecars || Exists(WithSuffix(abs, side));
  if (stale_sidecars) {
    // A -wal without its database would be replayed into the new file.
    std::string why;
    const fs::path aside = MoveAside(abs, why);
    if (aside.empty()) return UseMemory(abs, "cannot move leftover journal files aside: " + why);
    StoreLog("found journal files without their save at " + abs.string() + "; moved them aside to " + aside.string() +
             "-wal/-shm and started a fresh save");
    recovered_ = true;
  }
  StartFresh(file, abs);
}

void SaveStore::OpenExisting(const fs::path& file, const fs::path& abs) {
  ::chmod(abs.c_str(), kFileMode); // tightens (or makes writable) a file copied in by hand
  Db::Opened opened = Db::Open(abs.string(), Access::kReadWrite, ints_, strings_);
  if (opened.outcome == OpenOutcome::kOpened) return Use(std::move(opened.db), file, abs);

  if (opened.outcome == OpenOutcome::kUnusable) {
    const std::string reason = opened.error;
    if (!opened.values_read) {
      opened = Db::Open(abs.string(), Access::kReadOnly, ints_, strings_);
      if (opened.outcome == OpenOutcome::kUnusable && !HasJournalContent(abs)) {
        // Nothing waits in a journal, so the main file alone is the whole save
        // even where no lock or shared-memory file can be made beside it.
        Db::Opened whole = Db::Open(abs.string(), Access::kImmutable, ints_, strings_);
        if (whole.outcome != OpenOutcome::kUnusable) opened = std::move(whole);
      }
    }
    if (opened.outcome != OpenOutcome::kDamaged) return PlayFromMemory(abs, reason, opened.values_read);
  }

  std::string why;
  const fs::path aside = MoveAside(abs, why);
  if (aside.empty()) return UseMemory(abs, opened.error + "; and it cannot be moved aside: " + why);
  StoreLog("save file " + abs.string() + " is damaged (" + opened.error + "); moved it to " + aside.string() +
           " and started a fresh save");
  recovered_ = true;
  StartFresh(file, abs);
}

void SaveStore::StartFresh(const fs::path& file, const fs::path& abs) {
  // Create the file ourselves so it is owner-only from its first byte;
  // SQLite gives the -wal and -shm the mode of the main file.
  const int fd = ::open(abs.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
  if (fd >= 0) ::close(fd);
  Db::Opened opened = Db::Open(abs.string(), Access::kReadWrite, ints_, strings_);
  if (opened.outcome == OpenOutcome::kOpened) return Use(std::move(opened.db), file, abs);
  UseMemory(abs, opened.error);
}

void SaveStore::Use(std::unique_ptr<Db> db, const fs::path& file, const fs::path& abs) {
  for (const char* side : kSidecars) {
    const fs::path p = WithSuffix(abs, side);
    if (Exists(p)) ::chmod(p.c_str(), kFileMode);
  }
  db_ = std::move(db);
  file_ = file;
}

void SaveStore::UseMemory(const fs::path& abs, const std::string& error) {
  StoreLog("cannot use save file " + abs.string() + " (" + error +
           "); progress will be kept in memory only and lost on exit");
  ints_.clear();
  strings_.clear();
  SwitchToMemory();
}

void SaveStore::PlayFromMemory(const fs::path& abs, const std::string& error, bool values_read) {
  std::string message = "save file " + abs.string() + " cannot be used now (" + error + "); it is left as it is, ";
  message += values_read ? "its progress was read into memory" : "nothing could be read from it, so play starts afresh";
  message += ", and progress made now is kept in memory only and lost on exit";
  StoreLog(message);
  if (!values_read) {
    ints_.clear();
    strings_.clear();
  }
  SwitchToMemory();
}

void SaveStore::SwitchToMemory() {
  file_.clear();
  Map<int> no_ints; // the cache keeps what was read; the memory database starts empty
  Map<std::string> no_strings;
  db_ = Db::Open(":memory:", Access::kMemory, no_ints, no_strings).db;
}

SaveStore::~SaveStore() = default;

int SaveStore::GetInt(std::string_view key) const {
  auto it = ints_.find(key);
  return it != ints_.end() ? it->second : 0;
}

std::string SaveStore::GetString(std::string_view key) const {
  auto it = strings_.find(key);
  return it != strings_.end() ? it->second : std::string();
}

bool SaveStore::HasKey(std::string_view key) const {
  return ints_.find(key) != ints_.end() || strings_.find(key) != strings_.end();
}

bool SaveStore::Remember(std::string_view key, int value) {
  auto it = ints_.find(key);
  if (it == ints_.end()) {
    ints_.emplace(std::string(key), value);
    return true;
  }
  // The game re-saves unchanged values freely; skip the disk when the file
  // is known to hold this value already.
  if (it->second == value && db_ && !db_->ever_failed) return false;
  it->second = value;
  return true;
}

bool SaveStore::Remember(std::string_view key, std::string_view value) {
  auto it = strings_.find(key);
  if (it == strings_.end()) {
    strings_.emplace(std::string(key), std::string(value));
    return true;
  }
  if (it->second == value && db_ && !db_->ever_failed) return false;
  it->second.assign(value);
  return true;
}

void SaveStore::SetInt(std::string_view key, int value) {
  if (Remember(key, value) && db_) db_->PutInt(key, value);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  if (Remember(key, value) && db_) db_->PutString(key, value);
}

void SaveStore::SetBatch(std::span<const StoreWrite> writes) {
  std::vector<StoreWrite> changed;
  changed.reserve(writes.size());
  for (const StoreWrite& w : writes) {
    const bool write = std::visit([&](auto value) { return Remember(w.key, value); }, w.value);
    if (write) changed.push_back(w);
  }
  if (!changed.empty() && db_) db_->PutBatch(changed);
}

void SaveStore::DeleteAll() {
  ints_.clear();
  strings_.clear();
  if (db_) db_->ClearAll();
}

const fs::path& SaveStore::file() const { return file_; }

bool SaveStore::recovered() const { return recovered_; }

fs::path SaveStore::DefaultPath() {
  // XDG asks that a relative XDG_DATA_HOME be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
    return fs::path(xdg) / "ridgeline" / "progress.db";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr) home = pw->pw_dir;
  }
  std::error_code ec;
  fs::path base = (home != nullptr && home[0] != '\0') ? fs::path(home) : fs::current_path(ec);
  return base / ".local" / "share" / "ridgeline" / "progress.db";
}

std::vector<std::pair<std::string, int>> SaveStore::AllInts() const {
  std::vector<std::pair<std::string, int>> out(ints_.begin(), ints_.end());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::pair<std::string, std::string>> SaveStore::AllStrings() const {
  std::vector<std::pair<std::string, std::string>> out(strings_.begin(), strings_.end());
  std::sort(out.begin(), out.end());
  return out;
}

} // namespace rl
