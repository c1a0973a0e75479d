#pragma once
// The SQLite side of SaveStore: one connection, its prepared statements, and
// how opening a file went.
#include <sqlite3.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/save_store.h"

namespace rl {

// All store diagnostics leave through here, so where they go is one line.
inline void StoreLog(std::string_view message) { Log("[store] " + std::string(message)); }

enum class OpenOutcome {
  kOpened,   // usable for reading and writing
  kDamaged,  // not a database, or it fails its integrity check
  kUnusable, // sound as far as we know, but it cannot be used now (permissions, disk full, busy, ...)
};

// How the connection may touch the file.
enum class Access {
  kMemory,    // ":memory:"
  kReadWrite, // the save as the game uses it: WAL, our tables
  kReadOnly,  // a read that writes nothing into the file
  kImmutable, // a read that also creates nothing beside it and takes no locks
};

struct SaveStore::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* put_int = nullptr;
  sqlite3_stmt* put_string = nullptr;
  sqlite3_stmt* clear_ints = nullptr;
  sqlite3_stmt* clear_strings = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  bool failing = false;     // the last write failed; log once per run of failures
  bool ever_failed = false; // the cache may hold values the file never got

  struct Opened {
    std::unique_ptr<Db> db; // set only for kOpened with kMemory or kReadWrite
    OpenOutcome outcome = OpenOutcome::kUnusable;
    std::string error;
    bool values_read = false; // the maps got the file's values (always so for kOpened)
  };

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db();

  // Opens `target` (a file path, or ":memory:" with kMemory), checks a file is a
  // sound database and loads every key into the maps. The maps are changed only
  // when values_read is set, so a half-read file never reaches the game. A file
  // that can only be read comes back kUnusable with its values read.
  static Opened Open(const std::string& target, Access access, Map<int>& ints, Map<std::string>& strings);

  void PutInt(std::string_view key, int value);
  void PutString(std::string_view key, std::string_view value);
  void PutBatch(std::span<const StoreWrite> writes);
  void ClearAll();

private:
  std::string Error() const;
  int StepPut(const StoreWrite& w);
  // Runs `body` inside BEGIN IMMEDIATE ... COMMIT; rolls back if any step fails.
  template <class Body>
  void InTransaction(std::string_view what, Body body);
  // `what` names the change for the log: a key, or a phrase.
  void NoteWrite(bool ok, std::string_view what, const std::string& error);
};

} // namespace rl
