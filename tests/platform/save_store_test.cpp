/*
 * Checks a key-value store of ints and strings: first what file-backed and in-memory stores share,
 * then what needs a file, and last how the default path is chosen. The parameterised fixture opens
 * one store for the backend under test, while the file fixture hands out one path in a temporary
 * directory. File tests mostly write inside a nested scope, so the first store is closed before
 * another on the same path reads the values back. The refused-batch test puts a disk fault on that
 * path and reads the engine log, and the path test alters environment variables that a guard
 * restores.
 */
#include "platform/save_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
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
// Behaviour shared by file-backed and in-memory stores.

enum class Backend { kMemory, kFile };
// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace;
// without it a failing parameter prints as raw bytes.
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::kMemory ? "memory" : "file"); }

class SaveStoreBehaviour : public ::testing::TestWithParam<Backend> {
protected:
  // The file goes into the test's own directory, so no values carry over between tests. Tests hold
  // the result in a local, which closes the store before dir_ is removed.
  std::unique_ptr<SaveStore> Open() {
    return GetParam() == Backend::kMemory ? SaveStore::OpenInMemory() : std::make_unique<SaveStore>(dir_ / "p.db");
  }
  TempDir dir_;
};

// The lambda supplies the last part of each test name, as in
// Backends/SaveStoreBehaviour.MissingKeysReadAsDefaults/File. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Backends, SaveStoreBehaviour, ::testing::Values(Backend::kMemory, Backend::kFile),
                         [](const auto& info) { return info.param == Backend::kMemory ? "Memory" : "File"; });

TEST_P(SaveStoreBehaviour, MissingKeysReadAsDefaults) {
  auto store = Open();
  EXPECT_EQ(store->GetInt("Money"), 0);
  EXPECT_EQ(store->GetString("OyuncuAdi"), "");
  EXPECT_FALSE(store->HasKey("Money"));
  EXPECT_FALSE(store->HasKey(""));
  // Opening a store where no file exists yet does not count as a recovery.
  EXPECT_FALSE(store->recovered());
}

TEST_P(SaveStoreBehaviour, IntAndStringOfOneNameAreSeparate) {
  auto store = Open();
  store->SetInt("both", 7);
  store->SetString("both", "seven");
  store->SetInt("int_only", 3);
  store->SetString("str_only", "x");

  EXPECT_EQ(store->GetInt("both"), 7);
  EXPECT_EQ(store->GetString("both"), "seven");
  // A key held only as the other kind reads as the default, with no conversion between kinds,
  // while HasKey answers for either kind.
  EXPECT_EQ(store->GetString("int_only"), "");
  EXPECT_EQ(store->GetInt("str_only"), 0);
  EXPECT_TRUE(store->HasKey("int_only"));
  EXPECT_TRUE(store->HasKey("str_only"));
}

TEST_P(SaveStoreBehaviour, DeleteAllRemovesBothKinds) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetString("b", "2");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("a"), 0);
  // The same value as before the reset, on purpose: a store that still remembered the old 1 could
  // take this write for unchanged and drop it.
  store->SetInt("a", 1);
  EXPECT_EQ(store->GetInt("a"), 1);
}

TEST_P(SaveStoreBehaviour, BatchIsReadableAtOnceWithTheLastValueOfAKey) {
  auto store = Open();
  store->SetInt("Money", 3);
  // Money is 3 beforehand and listed twice here, as 5 and then 7; entries apply in order, so 7
  // remains.
  store->SetBatch({{"Vibrate", "True"}, {"Varsayilan", 0}, {"Money", 5}, {"OyuncuAdi", ""}, {"Money", 7}});
  EXPECT_EQ(store->GetString("Vibrate"), "True");
  EXPECT_TRUE(store->HasKey("Varsayilan")) << "a 0 written is stored, not missing";
  EXPECT_TRUE(store->HasKey("OyuncuAdi"));
  EXPECT_EQ(store->GetInt("Money"), 7);
  EXPECT_EQ(store->GetString("Money"), "") << "ints and strings stay apart in a batch too";
  store->SetBatch({});
  EXPECT_EQ(store->GetInt("Money"), 7);
}

// ---------------------------------------------------------------------------
// Values written to a file come back after closing and reopening it.

class SaveStoreFile : public ::testing::Test {
protected:
  fs::path db() const { return dir_ / "progress.db"; }
  TempDir dir_;
};

TEST_F(SaveStoreFile, ValuesSurviveReopen) {
  // Covers zero, a negative and both ends of the int range, where a narrower or unsigned column
  // conversion would show.
  const std::vector<std::pair<std::string, int>> ints = {{"zero", 0},      {"one", 1},       {"minus", -1},
                                                         {"max", INT_MAX}, {"min", INT_MIN}, {"big", 1'000'000'007},
                                                         {"shared", 7}};
  // The explicit length of 4 keeps the bytes after a zero byte; built from the bare literal,
  // "a\0b\0" would arrive as just "a". The binary entry is not valid UTF-8, so values have to come
  // back byte for byte.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"ascii", "Player One"},
      {"turkish", "Şoförün güçlü ığdır aracı"},
      {"emoji", "\xF0\x9F\x9A\x99 4x4"},
      {"nul", std::string("a\0b\0", 4)},
      {"binary", std::string("\xFF\xFE\x00\x80", 4)},
      {"long", std::string(200'000, 'r')},
      {"shared", "seven"}, // same name as an int key; each keeps its own value
  };
  {
    SaveStore store(db());
    for (const auto& [k, v] : ints) store.SetInt(k, v);
    for (const auto& [k, v] : strings) store.SetString(k, v);
  }
  SaveStore store(db());
  EXPECT_FALSE(store.recovered());
  EXPECT_EQ(store.file(), db());
  for (const auto& [k, v] : ints) EXPECT_EQ(store.GetInt(k), v) << k;
  for (const auto& [k, v] : strings) {
    EXPECT_EQ(store.GetString(k), v) << k;
    EXPECT_TRUE(store.HasKey(k)) << k; // an empty string is stored, not missing
  }
}

TEST_F(SaveStoreFile, OverwritesKeepTheLatestValue) {
  {
    SaveStore store(db());
    store.SetInt("Money", 100);
    store.SetInt("Money", 250);
    store.SetString("OyuncuAdi", "first name");
    store.SetString("OyuncuAdi", "");
  }
  {
    SaveStore store(db());
    EXPECT_EQ(store.GetInt("Money"), 250);
    EXPECT_EQ(store.GetString("OyuncuAdi"), "");
    // Even if a store skips a write that changes nothing, the 0 that follows must still replace
    // the 250.
    store.SetInt("Money", 250); // unchanged
    store.SetInt("Money", 0);
  }
  SaveStore store(db());
  EXPECT_EQ(store.GetInt("Money"), 0);
  // GetInt gives 0 for a missing key as well, so only HasKey shows that the 0 was really stored.
  EXPECT_TRUE(store.HasKey("Money"));
}

TEST_F(SaveStoreFile, WritesReachTheFileBeforeReturning) {
  // Stays open until the test ends, so a value held back for the destructor to write would read as
  // a default from the second store.
  SaveStore writer(db());
  writer.SetInt("coins", 12);
  writer.SetString("Vibrate", "on");
  // A second connection sees them while the first is still open.
  SaveStore reader(db());
  EXPECT_EQ(reader.GetInt("coins"), 12);
  EXPECT_EQ(reader.GetString("Vibrate"), "on");
}

TEST_F(SaveStoreFile, DeleteAllIsDurable) {
  {
    SaveStore store(db());
    for (int i = 0; i < 50; ++i) {
      store.SetInt(Numbered("k", i), i);
      store.SetString(Numbered("s", i), "v");
    }
    store.DeleteAll();
    store.SetInt("after", 9);
    store.SetInt("k7", 7); // the value it had before the reset must still be written
  }
  SaveStore store(db());
  EXPECT_EQ(store.GetInt("k7"), 7);
  for (int i = 0; i < 50; ++i) {
    // True for k7 alone, the one key written again after the reset; the other 49 must stay gone
    // after reopening.
    EXPECT_EQ(store.HasKey(Numbered("k", i)), i == 7) << i;
    EXPECT_FALSE(store.HasKey(Numbered("s", i)));
  }
  EXPECT_EQ(store.GetInt("after"), 9);
}

TEST_F(SaveStoreFile, KeysAndValuesAreStoredLiterally) {
  // Quotes, statement separators, a bind placeholder, wildcards and the empty key: each must act
  // as plain data, never as part of a statement.
  const std::vector<std::string> keys = {
      "'; DROP TABLE int_values; --",
      "\"; DELETE FROM string_values; --",
      "a'b\"c",
      "k; PRAGMA journal_mode=DELETE;",
      "?1",
      "%_*",
      "",
      "Robert'); DROP TABLE Students;--",
  };
  {
    SaveStore store(db());
    store.SetInt("control", 1);
    store.SetString("control", "c");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // Values run from 10 to 17, so neither a missing key, which reads 0, nor two keys mixed up
      // can pass.
      store.SetInt(keys[i], static_cast<int>(i) + 10);
      store.SetString(keys[i], keys[i] + "'); DROP TABLE x;--");
    }
  }
  SaveStore store(db());
  EXPECT_FALSE(store.recovered());
  EXPECT_EQ(store.GetInt("control"), 1);
  EXPECT_EQ(store.GetString("control"), "c");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 10) << keys[i];
    EXPECT_EQ(store.GetString(keys[i]), keys[i] + "'); DROP TABLE x;--") << keys[i];
  }
}

TEST_F(SaveStoreFile, CreatesParentDirectories) {
  const fs::path nested = dir_ / "a" / "b" / "c" / "progress.db";
  {
    SaveStore store(nested);
    store.SetInt("x", 1);
    EXPECT_EQ(store.file(), nested);
  }
  EXPECT_TRUE(fs::is_regular_file(nested));
  EXPECT_EQ(SaveStore(nested).GetInt("x"), 1);
}

TEST_F(SaveStoreFile, FilesAreOwnerOnlyWhateverTheUmask) {
  struct UmaskGuard {
    // umask returns the previous mask, which the destructor puts back even when an ASSERT leaves
    // the test early. The mask belongs to the whole process, so leaving it at 0 would affect later
    // tests.
    mode_t old = ::umask(0); // the loosest setting; SQLite alone would make 0644 files
    ~UmaskGuard() { ::umask(old); }
  } guard;
  {
    SaveStore store(db());
    store.SetInt("x", 1); // the -wal and -shm exist while the store is open
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path p = db();
      // Appends to the file name without a separator, giving progress.db-wal, where /= would make
      // a child path.
      p += suffix;
      ASSERT_TRUE(fs::exists(p)) << p;
      EXPECT_EQ(ModeOf(p), 0600u) << p;
    }
  }
  // A file left readable by someone else is tightened at open.
  ::chmod(db().c_str(), 0644);
  { SaveStore store(db()); }
  EXPECT_EQ(ModeOf(db()), 0600u);
}

TEST_F(SaveStoreFile, BatchSurvivesReopen) {
  {
    SaveStore store(db());
    store.SetInt("Money", 40);
    const std::string key = Numbered("Araba_Deger", 0); // keys built at the call, as the game does
    // Money is 40 in the file and comes twice in this batch, as 0 and then 50, so 50 must be what
    // the file ends with.
    store.SetBatch({{"Vibrate", "True"}, {key, 1}, {"Money", 0}, {"first", 1}, {"Money", 50}});
    std::vector<StoreWrite> more = {{"laspositionmap1", 200}, {"Money", 50}}; // one unchanged
    store.SetBatch(more);
  }
  SaveStore store(db());
  EXPECT_EQ(store.GetString("Vibrate"), "True");
  EXPECT_EQ(store.GetInt("Araba_Deger0"), 1);
  EXPECT_EQ(store.GetInt("first"), 1);
  EXPECT_EQ(store.GetInt("Money"), 50);
  EXPECT_EQ(store.GetInt("laspositionmap1"), 200);
}

// A batch the disk refuses is reported once with its reason; the file keeps
// what it had and the game keeps the batch's values for the session.
TEST_F(SaveStoreFile, RefusedBatchLeavesNoneOfItsValues) {
  {
    // Declared before the store so that it is in place when the file is opened and is destroyed
    // only after the store has closed.
    ScopedStoreFault disk(db());
    SaveStore store(db());
    store.SetInt("Money", 1);
    // Throws away whatever was logged so far, so the next TakeLog holds only what the batch
    // caused.
    TakeLog();
    disk.Set(StoreFault::kDiskFull);
    store.SetBatch({{"Money", 2}, {"first", 1}, {"Vibrate", "True"}});
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("could not save a batch of 3 values: database or disk is full"));
    // TakeLog ends each entry with a newline, so one newline means one report for the whole batch,
    // not one for each of its three values.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(store.GetInt("Money"), 2);
    EXPECT_EQ(store.GetInt("first"), 1);
    disk.Set(std::nullopt);
  }
  SaveStore store(db());
  // Read from the file this time: Money is back to the 1 saved before the fault, although the open
  // store answered 2.
  EXPECT_EQ(store.GetInt("Money"), 1);
  EXPECT_FALSE(store.HasKey("first"));
  EXPECT_FALSE(store.HasKey("Vibrate"));
}

// ---------------------------------------------------------------------------

class ScopedEnv {
public:
  explicit ScopedEnv(const char* name) : name_(name) {
    // Copies the text, since a later setenv may invalidate the pointer from getenv. An empty old_
    // means the variable was unset, which differs from set to "".
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // Null unsets the variable, so a caller can try unset and empty as separate cases.
  void Set(const char* value) {
    if (value)
      ::setenv(name_, value, 1);
    else
      ::unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name must outlive the guard; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveStoreDefaultPath, FollowsXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME");
  ScopedEnv home("HOME");
  home.Set("/home/racer");
  struct Case {
    const char* xdg;
    const char* expected;
  };
  // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all fall back to
  // .local/share under HOME, which is fixed above to make the result predictable.
  for (const Case& c : {Case{"/data/xdg", "/data/xdg/ridgeline/progress.db"},
                        Case{nullptr, "/home/racer/.local/share/ridgeline/progress.db"},
                        Case{"", "/home/racer/.local/share/ridgeline/progress.db"},
                        Case{"relative/dir", "/home/racer/.local/share/ridgeline/progress.db"}}) {
    xdg.Set(c.xdg);
    EXPECT_EQ(SaveStore::DefaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
}

} // namespace
} // namespace rl
