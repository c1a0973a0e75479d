#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rl {

// The player's saved progress: a key/value store backed by one SQLite file.
//
// Reads are served from an in-memory copy loaded at open, so the game may read
// keys every frame. Every write goes straight through to the file before the
// call returns; a write that has returned survives the process being killed.
// A file that is damaged at open is renamed aside (never deleted) and the store
// starts fresh; if no file can be used at all the store keeps working in memory.
//
// Ints and strings live apart: SetInt("a") never disturbs GetString("a").
// Not thread-safe; the game touches it from the main thread only.
class SaveStore {
public:
  explicit SaveStore(std::filesystem::path file);  // opens or creates; never throws
  static std::unique_ptr<SaveStore> OpenInMemory();  // for tests; same behaviour without a file
  ~SaveStore();

  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  [[nodiscard]] int GetInt(std::string_view key) const;  // 0 when missing
  void SetInt(std::string_view key, int value);
  [[nodiscard]] std::string GetString(std::string_view key) const;  // "" when missing
  void SetString(std::string_view key, std::string_view value);
  void DeleteAll();
  [[nodiscard]] bool HasKey(std::string_view key) const;  // as either type

  // The file backing the store; empty when the store lives in memory only
  // (OpenInMemory, or no usable file could be opened).
  [[nodiscard]] const std::filesystem::path& file() const;
  [[nodiscard]] bool recovered() const;  // true when a bad file was moved aside at open

  // $XDG_DATA_HOME/ridgeline/progress.db, else ~/.local/share/ridgeline/progress.db
  static std::filesystem::path DefaultPath();

private:
  struct InMemoryTag {};
  explicit SaveStore(InMemoryTag);

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  template <class V>
  using Map = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

  struct Db;  // SQLite handles; kept out of this header

  Map<int> ints_;
  Map<std::string> strings_;
  std::unique_ptr<Db> db_;
  std::filesystem::path file_;
  bool recovered_ = false;
};

}  // namespace rl
