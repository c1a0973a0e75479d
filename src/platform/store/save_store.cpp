#include "platform/save_store.h"

#include "platform/log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <utility>
#include <vector>

namespace rl {
namespace {

namespace fs = std::filesystem;

// All store diagnostics leave through here, so where they go is one line.
void StoreLog(const std::string& message) { Log("[store] " + message); }

// Owner-only: the save holds the player's name and nothing anybody else on
// the machine needs to read.
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

constexpr const char* kSidecars[] = {"-wal", "-shm"};

// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
const char* NonNull(std::string_view s) { return s.data() != nullptr ? s.data() : ""; }

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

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

// Steps a pragma that yields rows of one text column and collects them.
int CollectRows(sqlite3* h, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(s, 0);
    rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(s);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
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
  for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"));
       ++n) {
    target = WithSuffix(file, stamp + "." + std::to_string(n));  // never overwrite an earlier one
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

}  // namespace

struct SaveStore::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* put_int = nullptr;
  sqlite3_stmt* put_string = nullptr;
  sqlite3_stmt* clear_ints = nullptr;
  sqlite3_stmt* clear_strings = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  bool failing = false;      // the last write failed; log once per run of failures
  bool ever_failed = false;  // the cache may hold values the file never got

  struct Opened {
    std::unique_ptr<Db> db;  // set only when everything worked
    std::string error;
    bool busy = false;       // another live process holds the file: not damage
  };

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    for (sqlite3_stmt* s : {put_int, put_string, clear_ints, clear_strings, begin, commit, rollback})
      sqlite3_finalize(s);
    sqlite3_close_v2(handle);
  }

  std::string Error() const { return handle != nullptr ? sqlite3_errmsg(handle) : "out of memory"; }

  // Opens `target` (a file or ":memory:"), checks it is a sound database,
  // sets up our tables and loads every key. Nothing is handed out unless all
  // of it worked, so a half-read file never reaches the game.
  static Opened Open(const std::string& target, bool in_memory, Map<int>& ints, Map<std::string>& strings) {
    Opened out;
    auto db = std::make_unique<Db>();
    auto fail = [&](int rc, std::string what) {
      out.busy = IsBusy(rc);
      out.error = std::move(what) + ": " + db->Error();
      return std::move(out);
    };

    int rc = sqlite3_open_v2(target.c_str(), &db->handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(db->handle, 1);
    sqlite3_busy_timeout(db->handle, 2000);
    // Until the file has passed its check, closing must not fold a -wal into it:
    // a damaged set is moved aside exactly as it was found.
    sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::vector<std::string> rows;
    if (!in_memory) {
      // WAL with synchronous=NORMAL: a committed write is in the OS before the
      // call returns, which is what survives the process being killed, at the
      // cost of one write() rather than an fsync per change.
      rc = CollectRows(db->handle, "PRAGMA journal_mode=WAL", rows);
      if (rc != SQLITE_OK) return fail(rc, "cannot read");
      if (rows.empty() || rows.front() != "wal") return fail(SQLITE_ERROR, "cannot switch to WAL");
      rc = sqlite3_exec(db->handle, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return fail(rc, "cannot set synchronous");
      rows.clear();
      rc = CollectRows(db->handle, "PRAGMA quick_check", rows);
      if (rc != SQLITE_OK) return fail(rc, "integrity check failed");
      if (rows.size() != 1 || rows.front() != "ok") {
        // The report can run to hundreds of lines; the first says enough.
        std::string first = rows.empty() ? std::string("no result") : rows.front();
        const bool more = rows.size() > 1 || first.find('\n') != std::string::npos;
        first.resize(std::min(first.find('\n'), first.size()));
        out.error = "integrity check failed: " + first + (more ? " and more" : "");
        return out;
      }
    }

    rc = sqlite3_exec(db->handle,
                      "CREATE TABLE IF NOT EXISTS int_values("
                      "  key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                      "CREATE TABLE IF NOT EXISTS string_values("
                      "  key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot create tables");

    Map<int> loaded_ints;
    Map<std::string> loaded_strings;
    rc = Load(db->handle, loaded_ints, loaded_strings);
    if (rc != SQLITE_OK) return fail(rc, "cannot load");

    struct {
      sqlite3_stmt** slot;
      const char* sql;
    } const statements[] = {
        {&db->put_int, "INSERT OR REPLACE INTO int_values(key, value) VALUES(?1, ?2)"},
        {&db->put_string, "INSERT OR REPLACE INTO string_values(key, value) VALUES(?1, ?2)"},
        {&db->clear_ints, "DELETE FROM int_values"},
        {&db->clear_strings, "DELETE FROM string_values"},
        {&db->begin, "BEGIN IMMEDIATE"},
        {&db->commit, "COMMIT"},
        {&db->rollback, "ROLLBACK"},
    };
    for (const auto& s : statements) {
      rc = sqlite3_prepare_v3(db->handle, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
      if (rc != SQLITE_OK) return fail(rc, "cannot prepare statements");
    }

    sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    ints = std::move(loaded_ints);
    strings = std::move(loaded_strings);
    out.db = std::move(db);
    return out;
  }

  static int Load(sqlite3* h, Map<int>& ints, Map<std::string>& strings) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(h, "SELECT key, value FROM int_values", -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      std::string key(k != nullptr ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      // Only this code writes the table, so every value fits; the cast is for
      // a file edited by hand.
      ints[std::move(key)] = static_cast<int>(sqlite3_column_int64(s, 1));
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return rc;

    rc = sqlite3_prepare_v2(h, "SELECT key, value FROM string_values", -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      std::string key(k != nullptr ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      const auto* v = static_cast<const char*>(sqlite3_column_blob(s, 1));
      std::string value(v != nullptr ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
      strings[std::move(key)] = std::move(value);
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Runs a prepared statement to completion and readies it for the next use.
  static int Run(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc;
  }

  // `what` names the change for the log: a key, or a phrase.
  void NoteWrite(bool ok, std::string_view what) {
    if (ok) {
      if (failing) StoreLog("writes to the save file work again");
      failing = false;
      return;
    }
    ever_failed = true;
    if (!failing) {
      std::string message = "could not save ";
      message.append(what).append(": ").append(Error());
      message.append(" (progress is kept for this session; further failures are not logged)");
      StoreLog(message);
    }
    failing = true;
  }

  void PutInt(std::string_view key, int value) {
    sqlite3_bind_text(put_int, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_int, 2, value);
    int rc = Run(put_int);
    if (rc != SQLITE_DONE || failing) NoteWrite(rc == SQLITE_DONE, key);
  }

  void PutString(std::string_view key, std::string_view value) {
    sqlite3_bind_text(put_string, 1, NonNull(key), static_cast<int>(key.size()), SQLITE_STATIC);
    // A blob, so any bytes, NUL included, come back unchanged.
    sqlite3_bind_blob(put_string, 2, NonNull(value), static_cast<int>(value.size()), SQLITE_STATIC);
    int rc = Run(put_string);
    if (rc != SQLITE_DONE || failing) NoteWrite(rc == SQLITE_DONE, key);
  }

  void ClearAll() {
    bool ok = Run(begin) == SQLITE_DONE && Run(clear_ints) == SQLITE_DONE &&
              Run(clear_strings) == SQLITE_DONE && Run(commit) == SQLITE_DONE;
    if (!ok && sqlite3_get_autocommit(handle) == 0) Run(rollback);
    NoteWrite(ok, "the reset of all progress");
  }
};

SaveStore::SaveStore(InMemoryTag) {
  Db::Opened opened = Db::Open(":memory:", true, ints_, strings_);
  db_ = std::move(opened.db);
  if (!db_) StoreLog("in-memory store has no database (" + opened.error + "); keeping values in the cache only");
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
  return std::unique_ptr<SaveStore>(new SaveStore(InMemoryTag{}));
}

SaveStore::SaveStore(fs::path file) {
  try {
    Db::Opened opened;
    std::error_code ec;
    fs::path abs = fs::absolute(file, ec);  // SQLite here reads "file:..." names as URIs
    if (ec) abs = file;
    if (!file.empty() && abs.has_parent_path()) fs::create_directories(abs.parent_path(), ec);

    const bool existed = Exists(abs);
    bool stale_sidecars = false;
    for (const char* side : kSidecars) stale_sidecars = stale_sidecars || Exists(WithSuffix(abs, side));

    auto try_fresh = [&]() {
      // Create the file ourselves so it is owner-only from its first byte;
      // SQLite gives the -wal and -shm the mode of the main file.
      int fd = ::open(abs.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
      if (fd >= 0) ::close(fd);
      return Db::Open(abs.string(), false, ints_, strings_);
    };

    if (file.empty()) {
      opened.error = "no path given";
    } else if (existed && !fs::is_regular_file(abs, ec)) {
      // Only ever move a file aside: a mistyped path naming a directory must
      // not get that directory renamed.
      opened.error = "it is not a regular file";
    } else if (existed) {
      ::chmod(abs.c_str(), kFileMode);  // tightens (or makes writable) a file copied in by hand
      opened = Db::Open(abs.string(), false, ints_, strings_);
      if (!opened.db && !opened.busy) {
        std::string why;
        fs::path aside = MoveAside(abs, why);
        if (aside.empty()) {
          opened.error += "; and it cannot be moved aside: " + why;
        } else {
          StoreLog("save file " + abs.string() + " is damaged (" + opened.error + "); moved it to " +
                   aside.string() + " and started a fresh save");
          recovered_ = true;
          opened = try_fresh();
        }
      }
    } else if (stale_sidecars) {
      // A -wal without its database would be replayed into the new file.
      std::string why;
      fs::path aside = MoveAside(abs, why);
      if (aside.empty()) {
        opened.error = "cannot move leftover journal files aside: " + why;
      } else {
        StoreLog("found journal files without their save at " + abs.string() + "; moved them aside to " +
                 aside.string() + "-wal/-shm and started a fresh save");
        recovered_ = true;
        opened = try_fresh();
      }
    } else {
      opened = try_fresh();
    }

    if (opened.db) {
      for (const char* side : kSidecars) {
        fs::path p = WithSuffix(abs, side);
        if (Exists(p)) ::chmod(p.c_str(), kFileMode);
      }
      if (sqlite3_db_readonly(opened.db->handle, "main") == 1)
        StoreLog("save file " + abs.string() + " is read-only; progress made now will not be kept");
      db_ = std::move(opened.db);
      file_ = std::move(file);
      return;
    }
    StoreLog("cannot use save file " + abs.string() + " (" + opened.error +
             "); progress will be kept in memory only and lost on exit");
  } catch (const std::exception& e) {
    StoreLog(std::string("cannot open save file: ") + e.what() + "; progress will be kept in memory only");
  }
  ints_.clear();
  strings_.clear();
  file_.clear();
  Db::Opened opened = Db::Open(":memory:", true, ints_, strings_);
  db_ = std::move(opened.db);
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

void SaveStore::SetInt(std::string_view key, int value) {
  auto it = ints_.find(key);
  if (it == ints_.end()) {
    ints_.emplace(std::string(key), value);
  } else {
    // The game re-saves unchanged values freely; skip the disk when the
    // file is known to hold this value already.
    if (it->second == value && db_ && !db_->ever_failed) return;
    it->second = value;
  }
  if (db_) db_->PutInt(key, value);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  auto it = strings_.find(key);
  if (it == strings_.end()) {
    strings_.emplace(std::string(key), std::string(value));
  } else {
    if (it->second == value && db_ && !db_->ever_failed) return;
    it->second.assign(value);
  }
  if (db_) db_->PutString(key, value);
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

}  // namespace rl
