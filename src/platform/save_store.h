#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace rl {

// One value of a batch write: an int or a string under a key.
struct StoreWrite {
  std::string_view key;
  std::variant<int, std::string_view> value;
};

// The player's saved progress: a key/value store backed by one SQLite file.
//
// Reads are served from an in-memory copy loaded at open, so the game may read
// keys every frame. Every write goes straight through to the file before the
// call returns; a write that has returned survives the process being killed.
//
// Only a file that is not a database or fails its integrity check is damaged:
// it is renamed aside (never deleted) and the store starts fresh. A sound file
// that cannot be used now (no permission, disk full, read-only, busy) is left
// exactly as it is: the store reads what it can from it and keeps this
// session's writes in memory only, and says so once on the log.
//
// Ints and strings live apart: SetInt("a") never disturbs GetString("a").
// Not thread-safe; the game touches it from the main thread only.
class SaveStore {
public:
  explicit SaveStore(std::filesystem::path file);   // opens or creates; never throws
  static std::unique_ptr<SaveStore> OpenInMemory(); // for tests; same behaviour without a file
  ~SaveStore();

  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  [[nodiscard]] int GetInt(std::string_view key) const; // 0 when missing
  void SetInt(std::string_view key, int value);
  [[nodiscard]] std::string GetString(std::string_view key) const; // "" when missing
  void SetString(std::string_view key, std::string_view value);
  // Writes every entry in one transaction, in the order given (a key listed
  // twice ends with its last value): a kill leaves the file with all of them
  // or none. Reads see them all as soon as the call returns.
  void SetBatch(std::span<const StoreWrite> writes);
  void SetBatch(std::initializer_list<StoreWrite> writes) { SetBatch(std::span(writes.begin(), writes.size())); }
  void DeleteAll();
  [[nodiscard]] bool HasKey(std::string_view key) const; // as either type
  // Every value held, each list sorted by key (a replay starts its run from them).
  [[nodiscard]] std::vector<std::pair<std::string, int>> AllInts() const;
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> AllStrings() const;

  // The file backing the store; empty when the store lives in memory only
  // (OpenInMemory, or the file cannot be used now).
  [[nodiscard]] const std::filesystem::path& file() const;
  [[nodiscard]] bool recovered() const; // true when a bad file was moved aside at open

  // $XDG_DATA_HOME/ridgeline/progress.db, else ~/.local/share/ridgeline/progress.db
  static std::filesystem::path DefaultPath();

private:
  struct InMemoryTag {};
  explicit SaveStore(InMemoryTag);

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using Map = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

  struct Db; // SQLite handles; kept out of this header

  // Opening, by what is found at the path. Each logs at most one line.
  void OpenFile(const std::filesystem::path& file);
  void OpenExisting(const std::filesystem::path& file, const std::filesystem::path& abs);
  void StartFresh(const std::filesystem::path& file, const std::filesystem::path& abs);
  void Use(std::unique_ptr<Db> db, const std::filesystem::path& file, const std::filesystem::path& abs);
  // No file at all: defaults, in memory.
  void UseMemory(const std::filesystem::path& abs, const std::string& error);
  // A sound file that cannot be used now: what could be read from it (if
  // anything), in memory; the file is left as it is.
  void PlayFromMemory(const std::filesystem::path& abs, const std::string& error, bool values_read);
  void SwitchToMemory();

  // Puts a value in the cache; false when the file is known to hold it already.
  bool Remember(std::string_view key, int value);
  bool Remember(std::string_view key, std::string_view value);

  Map<int> ints_;
  Map<std::string> strings_;
  std::unique_ptr<Db> db_;
  std::filesystem::path file_;
  bool recovered_ = false;
};

} // namespace rl
