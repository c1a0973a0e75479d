#include "platform/store/store_db.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rl {
namespace {

// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
const char* NonNull(std::string_view s) { return s.data() != nullptr ? s.data() : ""; }

// Only these say something about the file itself. Everything else (no
// permission, disk full, I/O errors, busy, out of memory, a database that is
// not ours) may pass, and the file must survive it untouched.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// "file:" URI for a path, so that parameters such as immutable can follow it.
std::string FileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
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

template <class Map>
int LoadInts(sqlite3* h, Map& ints) {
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
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

template <class Map>
int LoadStrings(sqlite3* h, Map& strings) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(h, "SELECT key, value FROM string_values", -1, &s, nullptr);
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
int Run(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc;
}

// The first line of an integrity report, which can run to hundreds of lines.
std::string FirstProblem(const std::vector<std::string>& rows) {
  std::string first = rows.empty() ? std::string("no result") : rows.front();
  const bool more = rows.size() > 1 || first.find('\n') != std::string::npos;
  first.resize(std::min(first.find('\n'), first.size()));
  return first + (more ? " and more" : "");
}

} // namespace

SaveStore::Db::~Db() {
  for (sqlite3_stmt* s : {put_int, put_string, clear_ints, clear_strings, begin, commit, rollback}) sqlite3_finalize(s);
  sqlite3_close_v2(handle);
}

std::string SaveStore::Db::Error() const { return handle != nullptr ? sqlite3_errmsg(handle) : "out of memory"; }

SaveStore::Db::Opened SaveStore::Db::Open(const std::string& target, Access access, Map<int>& ints,
                                          Map<std::string>& strings) {
  Opened out;
  auto db = std::make_unique<Db>();
  auto fail = [&](int rc, std::string what) {
    out.outcome = IsDamage(rc) ? OpenOutcome::kDamaged : OpenOutcome::kUnusable;
    out.error = std::move(what) + ": " + db->Error();
    return std::move(out);
  };

  const bool writes = access == Access::kMemory || access == Access::kReadWrite;
  int flags = SQLITE_OPEN_NOMUTEX | (writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
  std::string name = target;
  if (access == Access::kImmutable) {
    flags |= SQLITE_OPEN_URI;
    name = FileUri(target) + "?immutable=1";
  }
  int rc = sqlite3_open_v2(name.c_str(), &db->handle, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "cannot open");
  sqlite3_extended_result_codes(db->handle, 1);
  sqlite3_busy_timeout(db->handle, 2000);
  // Until the file has passed its check, closing must not fold a -wal into it:
  // a damaged set is moved aside exactly as it was found.
  sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::vector<std::string> rows;
  if (access == Access::kReadWrite) {
    // WAL with synchronous=NORMAL: a committed write is in the OS before the
    // call returns, which is what survives the process being killed, at the
    // cost of one write() rather than an fsync per change.
    rc = CollectRows(db->handle, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return fail(rc, "cannot switch to WAL");
    if (rows.empty() || rows.front() != "wal") return fail(SQLITE_ERROR, "cannot switch to WAL");
    rc = sqlite3_exec(db->handle, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot set synchronous");
  }
  if (access != Access::kMemory) {
    rows.clear();
    rc = CollectRows(db->handle, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return fail(rc, "integrity check failed");
    if (rows.size() != 1 || rows.front() != "ok") {
      out.outcome = OpenOutcome::kDamaged;
      out.error = "integrity check failed: " + FirstProblem(rows);
      return out;
    }
  }
  const bool read_only = !writes || sqlite3_db_readonly(db->handle, "main") == 1;

  if (!read_only) {
    rc = sqlite3_exec(db->handle,
                      "CREATE TABLE IF NOT EXISTS int_values("
                      "  key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
                      "CREATE TABLE IF NOT EXISTS string_values("
                      "  key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot create tables");
  }

  Map<int> loaded_ints;
  Map<std::string> loaded_strings;
  rc = LoadInts(db->handle, loaded_ints);
  if (rc == SQLITE_OK) rc = LoadStrings(db->handle, loaded_strings);
  if (rc != SQLITE_OK) return fail(rc, "cannot load");

  if (!read_only) {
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
  }

  ints = std::move(loaded_ints);
  strings = std::move(loaded_strings);
  out.values_read = true;
  if (read_only && writes) {
    // Readable but not writable (the file, not the folder, refuses writes).
    out.outcome = OpenOutcome::kUnusable;
    out.error = "it is read-only";
    return out;
  }
  out.outcome = OpenOutcome::kOpened;
  if (writes) {
    sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out.db = std::move(db);
  }
  return out;
}

void SaveStore::Db::NoteWrite(bool ok, std::string_view what, const std::string& error) {
  if (ok) {
    if (failing) StoreLog("writes to the save file work again");
    failing = false;
    return;
  }
  ever_failed = true;
  if (!failing) {
    std::string message = "could not save ";
    message.append(what).append(": ").append(error);
    message.append(" (progress is kept for this session; further failures are not logged)");
    StoreLog(message);
  }
  failing = true;
}

int SaveStore::Db::StepPut(const StoreWrite& w) {
  if (const int* i = std::get_if<int>(&w.value)) {
    sqlite3_bind_text(put_int, 1, NonNull(w.key), static_cast<int>(w.key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_int, 2, *i);
    return Run(put_int);
  }
  const std::string_view value = std::get<std::string_view>(w.value);
  sqlite3_bind_text(put_string, 1, NonNull(w.key), static_cast<int>(w.key.size()), SQLITE_STATIC);
  // A blob, so any bytes, NUL included, come back unchanged.
  sqlite3_bind_blob(put_string, 2, NonNull(value), static_cast<int>(value.size()), SQLITE_STATIC);
  return Run(put_string);
}

void SaveStore::Db::PutInt(std::string_view key, int value) {
  const int rc = StepPut(StoreWrite{key, value});
  if (rc != SQLITE_DONE || failing) NoteWrite(rc == SQLITE_DONE, key, Error());
}

void SaveStore::Db::PutString(std::string_view key, std::string_view value) {
  const int rc = StepPut(StoreWrite{key, value});
  if (rc != SQLITE_DONE || failing) NoteWrite(rc == SQLITE_DONE, key, Error());
}

template <class Body>
void SaveStore::Db::InTransaction(std::string_view what, Body body) {
  bool ok = Run(begin) == SQLITE_DONE && body() && Run(commit) == SQLITE_DONE;
  // The reason, before a rollback replaces SQLite's last message.
  const std::string error = ok ? std::string() : Error();
  if (!ok && sqlite3_get_autocommit(handle) == 0) Run(rollback);
  if (!ok || failing) NoteWrite(ok, what, error);
}

void SaveStore::Db::PutBatch(std::span<const StoreWrite> writes) {
  std::string what = "a batch of ";
  what += std::to_string(writes.size());
  what += writes.size() == 1 ? " value" : " values";
  InTransaction(what, [&] {
    for (const StoreWrite& w : writes)
      if (StepPut(w) != SQLITE_DONE) return false;
    return true;
  });
}

void SaveStore::Db::ClearAll() {
  InTransaction("the reset of all progress",
                [&] { return Run(clear_ints) == SQLITE_DONE && Run(clear_strings) == SQLITE_DONE; });
}

} // namespace rl
