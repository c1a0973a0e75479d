// Damaged saves are moved aside; sound saves that cannot be used now are left alone.
#include "platform/save_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_store_test_util.h"
#include "platform/store/store_faults.h"

namespace rl {
namespace {

using namespace rl::test;
using ::testing::HasSubstr;

// ---------------------------------------------------------------------------
// Damaged files are moved aside, never deleted, and the store starts fresh.

struct Damage {
  const char* name;
  void (*make)(const fs::path& db);
  const char* reason; // appears in the log line
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

void MakeSaveWithData(const fs::path& db) {
  SaveStore store(db);
  for (int i = 0; i < 3000; ++i) store.SetString(Numbered("key", i), std::string(200, 'v'));
}

const Damage kDamages[] = {
    {"Garbage", [](const fs::path& db) { WriteAll(db, "this is not a database, just text the player pasted\n"); },
     "not a database"},
    {"GarbageWithSidecars",
     [](const fs::path& db) {
       WriteAll(db, std::string(8192, '\x5a'));
       WriteAll(fs::path(db) += "-wal", "stale wal");
       WriteAll(fs::path(db) += "-shm", "stale shm");
     },
     "not a database"},
    {"Truncated",
     [](const fs::path& db) {
       MakeSaveWithData(db);
       fs::resize_file(db, fs::file_size(db) / 2);
     },
     "malformed"},
    {"ScribbledPages",
     [](const fs::path& db) {
       MakeSaveWithData(db);
       std::string bytes = ReadAll(db);
       // Keep the header page so it still looks like a database.
       for (std::size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i * 31);
       WriteAll(db, bytes);
     },
     "integrity check failed"},
};

class SaveStoreDamage : public ::testing::TestWithParam<Damage> {
protected:
  fs::path db() const { return dir_ / "progress.db"; }
  TempDir dir_;
};

INSTANTIATE_TEST_SUITE_P(Kinds, SaveStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveStoreDamage, FileIsMovedAsideAndStoreStartsFresh) {
  GetParam().make(db());
  const std::string before = ReadAll(db());
  const std::optional<std::string> wal_before =
      fs::exists(fs::path(db()) += "-wal") ? std::optional(ReadAll(fs::path(db()) += "-wal")) : std::nullopt;

  TakeLog();
  {
    SaveStore store(db());
    const std::string log = TakeLog();

    EXPECT_TRUE(store.recovered());
    EXPECT_EQ(store.file(), db());
    EXPECT_FALSE(store.HasKey("key0"));
    store.SetInt("Money", 5);

    const auto aside = FilesStartingWith(dir_.path(), "progress.db.corrupt-");
    const auto main_aside = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
      const std::string n = p.filename().string();
      return n.find("-wal") == std::string::npos && n.find("-shm") == std::string::npos;
    });
    ASSERT_NE(main_aside, aside.end()) << log;
    EXPECT_EQ(ReadAll(*main_aside), before); // moved as found, not repaired or rewritten
    if (wal_before) {
      EXPECT_EQ(ReadAll(fs::path(*main_aside) += "-wal"), *wal_before);
    }

    EXPECT_THAT(log, HasSubstr("[store] "));
    EXPECT_THAT(log, HasSubstr(main_aside->string())); // says where it went
    EXPECT_THAT(log, HasSubstr(GetParam().reason));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
  SaveStore again(db());
  EXPECT_FALSE(again.recovered());
  EXPECT_EQ(again.GetInt("Money"), 5);
}

TEST(SaveStoreRecovery, EachDamageKeepsItsOwnCopy) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  for (int round = 0; round < 3; ++round) {
    WriteAll(db, Numbered("garbage ", round));
    TakeLog();
    SaveStore store(db);
    TakeLog();
    EXPECT_TRUE(store.recovered());
  }
  // All three within the same second must still be kept apart.
  std::vector<std::string> contents;
  for (const auto& p : FilesStartingWith(dir.path(), "progress.db.corrupt-")) contents.push_back(ReadAll(p));
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("garbage 0", "garbage 1", "garbage 2"));
}

TEST(SaveStoreRecovery, LeftoverJournalWithoutDatabaseIsMovedAside) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  WriteAll(fs::path(db) += "-wal", "orphaned wal");
  TakeLog();
  {
    SaveStore store(db);
    const std::string log = TakeLog();
    EXPECT_TRUE(store.recovered());
    store.SetInt("x", 1);
    EXPECT_THAT(log, HasSubstr(".corrupt-"));
  }
  const auto aside = FilesStartingWith(dir.path(), "progress.db.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(aside[0]), "orphaned wal");
  EXPECT_EQ(SaveStore(db).GetInt("x"), 1);
}

// Nothing usable at the path: the game still runs, on a store in memory, and
// whatever is at the path is left alone.
TEST(SaveStoreRecovery, UnusableLocationFallsBackToMemory) {
  struct Case {
    const char* name;
    fs::path (*make)(const TempDir& dir); // returns the path to open
    bool (*untouched)(const TempDir& dir);
    const char* reason;
  };
  const Case cases[] = {
      {"file where a directory should be",
       [](const TempDir& dir) {
         WriteAll(dir / "blocker", "keep me");
         return dir / "blocker" / "progress.db";
       },
       [](const TempDir& dir) { return ReadAll(dir / "blocker") == "keep me"; }, "unable to open"},
      {"directory at the path",
       [](const TempDir& dir) {
         fs::create_directories(dir / "progress.db" / "inside");
         return dir / "progress.db";
       },
       [](const TempDir& dir) { return fs::is_directory(dir / "progress.db" / "inside"); }, "not a regular file"},
      {"empty path", [](const TempDir&) { return fs::path(); }, [](const TempDir&) { return true; }, "no path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path db = c.make(dir);
    TakeLog();
    {
      SaveStore store(db);
      const std::string log = TakeLog();

      EXPECT_THAT(log, HasSubstr("[store] "));
      EXPECT_THAT(log, HasSubstr(c.reason));
      EXPECT_THAT(log, HasSubstr("memory"));
      EXPECT_TRUE(store.file().empty());
      EXPECT_FALSE(store.recovered());
      store.SetInt("Money", 3);
      store.SetString("OyuncuAdi", "ada");
      EXPECT_EQ(store.GetInt("Money"), 3);
      EXPECT_EQ(store.GetString("OyuncuAdi"), "ada");
      store.DeleteAll();
      EXPECT_FALSE(store.HasKey("Money"));
    }
    EXPECT_TRUE(c.untouched(dir));
    EXPECT_TRUE(FilesStartingWith(dir.path(), "progress.db.corrupt-").empty());
  }
}

// ---------------------------------------------------------------------------
// A sound save that cannot be used now is left exactly as it is: the session
// plays from memory with whatever could be read, and says so once.

// A save in WAL mode (as the store leaves it) or in rollback-journal mode (a
// save copied from elsewhere): bytes 18 and 19 of the header say which.
enum class Journal { kWal, kRollback };

void MakeSave(const fs::path& db, Journal journal) {
  {
    SaveStore store(db);
    store.SetInt("Money", 1234);
    store.SetString("OyuncuAdi", "Ada");
  } // closing folds the -wal into the file and removes it
  ASSERT_FALSE(fs::exists(fs::path(db) += "-wal"));
  if (journal == Journal::kRollback) {
    std::string bytes = ReadAll(db);
    ASSERT_EQ(bytes[18], 2);
    bytes[18] = bytes[19] = 1;
    WriteAll(db, bytes);
  }
}

TEST(SaveStoreUnusableForNow, FileIsKeptAndTheSessionPlaysFromMemory) {
  struct Case {
    const char* name;
    Journal journal;
    std::optional<StoreFault> fault; // none: the folder really is made read-only
    bool readable;                   // its values can still be read
    const char* reason;              // appears in the log line
  };
  const Case cases[] = {
      {"read-only file, rollback journal", Journal::kRollback, StoreFault::kReadOnlyFile, true, "readonly"},
      {"read-only file, WAL", Journal::kWal, StoreFault::kReadOnlyFile, true, "read-only"},
      {"read-only folder, rollback journal", Journal::kRollback, StoreFault::kReadOnlyFolder, true, "readonly"},
      {"read-only folder, WAL", Journal::kWal, StoreFault::kReadOnlyFolder, true, "readonly"},
      {"another user's file", Journal::kWal, StoreFault::kUnreadableFile, false, "unable to open"},
      {"disk full at start-up, WAL", Journal::kWal, StoreFault::kDiskFull, true, "unable to open"},
      {"disk full at start-up, rollback journal", Journal::kRollback, StoreFault::kDiskFull, true, "unable to open"},
      {"read errors", Journal::kWal, StoreFault::kReadErrors, false, "disk I/O error"},
      // Permissions bind only a user who is not root.
      {"real read-only folder, rollback journal", Journal::kRollback, std::nullopt, true, "readonly"},
      {"real read-only folder, WAL", Journal::kWal, std::nullopt, true, "readonly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.fault && ::geteuid() == 0) continue;
    TempDir dir;
    const fs::path db = dir / "my save #1?%ç.db"; // some ways of reading it take the name as a URI
    MakeSave(db, c.journal);
    const std::string before = ReadAll(db);
    TakeLog();
    {
      ScopedStoreFault fault(db, c.fault);
      if (!c.fault) fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
      SaveStore store(db);
      const std::string log = TakeLog();
      EXPECT_THAT(log, HasSubstr("[store] "));
      EXPECT_THAT(log, HasSubstr("cannot be used now"));
      EXPECT_THAT(log, HasSubstr(c.reason));
      EXPECT_THAT(log, HasSubstr("memory"));
      EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
      EXPECT_FALSE(store.recovered());
      EXPECT_TRUE(store.file().empty());
      EXPECT_EQ(store.GetInt("Money"), c.readable ? 1234 : 0);
      EXPECT_EQ(store.GetString("OyuncuAdi"), c.readable ? "Ada" : "");

      store.SetInt("Money", 99);
      store.SetBatch({{"Money", 100}, {"Vibrate", "True"}});
      store.SetString("OyuncuAdi", "Bob");
      EXPECT_EQ(store.GetInt("Money"), 100);
      EXPECT_EQ(store.GetString("Vibrate"), "True");
      EXPECT_EQ(store.GetString("OyuncuAdi"), "Bob");
      EXPECT_EQ(TakeLog(), "") << "said once, at open";
    }
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(ReadAll(db), before) << "the save is left as it was";
    EXPECT_TRUE(FilesStartingWith(dir.path(), db.filename().string() + ".corrupt-").empty());

    // With the trouble gone, the next launch finds the save as it was.
    SaveStore again(db);
    EXPECT_EQ(again.file(), db) << TakeLog();
    EXPECT_EQ(again.GetInt("Money"), 1234);
    EXPECT_EQ(again.GetString("OyuncuAdi"), "Ada");
    EXPECT_FALSE(again.HasKey("Vibrate"));
  }
}

} // namespace
} // namespace rl
