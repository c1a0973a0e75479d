#pragma once
// Disk and permission failures on demand, for the save store's tests: the
// suite may run as root, where no chmod makes a file read-only, and a full
// disk cannot be arranged at all. The game never installs this.
#include <filesystem>
#include <optional>

namespace rl {

// Each fails the way the system's own failure does, with the same SQLite codes.
enum class StoreFault {
  kReadOnlyFile,   // the save opens for reading only (no write permission, a read-only mount)
  kUnreadableFile, // the save cannot be opened at all (another user's file)
  kReadOnlyFolder, // nothing can be created or deleted beside the save
  kDiskFull,       // no new file, no growing file: writes fail with "database or disk is full"
  kReadErrors,     // every read of the save fails (a failing disk)
};

// While alive, SQLite opens the file at `save` and its side files (-wal, -shm,
// -journal) through a layer that fails as the current fault says (none: pass
// through); other files are not affected. One at a time; stores opened under
// it should close first.
class ScopedStoreFault {
public:
  explicit ScopedStoreFault(const std::filesystem::path& save, std::optional<StoreFault> fault = std::nullopt);
  ~ScopedStoreFault();
  // From now on, for connections already open too.
  void Set(std::optional<StoreFault> fault);
  ScopedStoreFault(const ScopedStoreFault&) = delete;
  ScopedStoreFault& operator=(const ScopedStoreFault&) = delete;
};

} // namespace rl
