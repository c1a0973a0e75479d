/*
 * Puts a second VFS in front of SQLite's default one and forwards to it, except where the active
 * fault calls for an error. A ScopedStoreFault fills the shared FaultState and makes the wrapper
 * the default; Open then marks each file as belonging to the save or not and attaches kMethods.
 * From there SQLite's file calls arrive here, check that mark and the current fault, and go on to
 * the wrapped file record. The destructor clears the fault and restores the old default.
 */
#include "platform/store/store_faults.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <optional>
#include <string>

// A SQLite VFS that wraps the default one and fails where the system would:
// the codes below are the ones the unix VFS returns for the real conditions.
namespace rl {
namespace {

struct FaultState {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  std::optional<StoreFault> fault;
  std::string save; // absolute, as SQLite names it
};

// A function-local static outlives every ScopedStoreFault. It has to, because SQLite keeps the
// pointer to vfs once it is registered.
FaultState& State() {
  static FaultState state;
  return state;
}

// An empty optional equals no fault, so with none set this is false for each value.
bool Is(StoreFault f) { return State().fault == f; }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Matches the save itself or one of its three side files, and nothing that merely shares the
// prefix: for "/t/a.db", "/t/a.db-wal" matches and "/t/a.db2" does not. SQLite passes a null name
// for temporary files, and save is empty when no scope is active; neither matches.
bool BelongsToSave(const char* name) {
  const std::string& save = State().save;
  if (name == nullptr || save.empty() || std::strncmp(name, save.c_str(), save.size()) != 0) return false;
  const char* rest = name + save.size();
  return *rest == '\0' || std::strcmp(rest, "-wal") == 0 || std::strcmp(rest, "-shm") == 0 ||
         std::strcmp(rest, "-journal") == 0;
}

// Our file record, with the wrapped VFS's record right behind it.
struct alignas(8) FaultFile {
  // Must stay the first member: SQLite only knows the sqlite3_file at the start, and Of casts that
  // pointer back to the whole record.
  sqlite3_file base;
  sqlite3_file* real;
  const char* name; // SQLite keeps it alive until close
  bool main;
  bool ours;
};

FaultFile& Of(sqlite3_file* f) { return *reinterpret_cast<FaultFile*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f).real; }
const sqlite3_io_methods& Methods(sqlite3_file* f) { return *Real(f)->pMethods; }

int Close(sqlite3_file* f) { return Real(f)->pMethods != nullptr ? Methods(f).xClose(Real(f)) : SQLITE_OK; }

int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  // Only the main file fails; reads of the -wal still go through.
  if (Of(f).ours && Of(f).main && Is(StoreFault::kReadErrors)) return SQLITE_IOERR_READ;
  return Methods(f).xRead(Real(f), buf, amount, offset);
}

int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  if (Of(f).ours && Is(StoreFault::kDiskFull)) return SQLITE_FULL;
  return Methods(f).xWrite(Real(f), buf, amount, offset);
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Methods(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Methods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Methods(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Methods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Methods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Real(f)); }

// The unix VFS opens (creating) and sizes the -shm inside xShmMap.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // ours implies a non-null name, so building the -shm path from it is valid.
  if (Of(f).ours && (Is(StoreFault::kReadOnlyFolder) || Is(StoreFault::kDiskFull))) {
    const std::string shm = std::string(Of(f).name) + "-shm";
    struct stat st {};
    if (::stat(shm.c_str(), &st) != 0) return SQLITE_CANTOPEN;
    // Regions count from 0, so region 1 with a size of 32768 needs a file of 65536 bytes. A
    // shorter file would have to grow, which a full disk refuses; regions already covered still
    // map.
    if (Is(StoreFault::kDiskFull) && extend != 0 && st.st_size < static_cast<off_t>(region + 1) * size)
      return SQLITE_IOERR_SHMSIZE;
  }
  return Methods(f).xShmMap(Real(f), region, size, extend, out);
}

int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Methods(f).xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Methods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Methods(f).xShmUnmap(Real(f), remove); }

int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  // Memory-mapped reads would go around Read.
  if ((Of(f).ours && Is(StoreFault::kReadErrors)) || Methods(f).iVersion < 3) {
    *out = nullptr;
    // A null pointer with SQLITE_OK tells SQLite to fall back to xRead. Method tables below
    // version 3 have no xFetch to call.
    return SQLITE_OK;
  }
  return Methods(f).xFetch(Real(f), offset, amount, out);
}

int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return Methods(f).iVersion < 3 ? SQLITE_OK : Methods(f).xUnfetch(Real(f), offset, p);
}

// Filled by position, so the order must follow sqlite3_io_methods. Version 3 is what makes SQLite
// look at the shared-memory and fetch entries.
constexpr sqlite3_io_methods kMethods = {
    3,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    &ShmMap,
    &ShmLock,
    &ShmBarrier,
    &ShmUnmap,
    &Fetch,
    &Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  FaultState& s = State();
  FaultFile& f = Of(file);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the wrapped
  // open has succeeded.
  f.base.pMethods = nullptr;
  // The wrapped record starts right after ours, in the extra room that szOsFile reserves.
  f.real = reinterpret_cast<sqlite3_file*>(&f + 1);
  f.real->pMethods = nullptr;
  f.name = name;
  f.main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  f.ours = BelongsToSave(name);
  if (f.ours && s.fault) {
    // True only if this open would make a new file; an existing one still opens under
    // kReadOnlyFolder and kDiskFull.
    const bool creates = (flags & SQLITE_OPEN_CREATE) != 0 && !Exists(name);
    switch (*s.fault) {
      case StoreFault::kUnreadableFile:
        if (f.main) return SQLITE_CANTOPEN;
        break;
      case StoreFault::kReadOnlyFile:
        // What the unix VFS does when opening for writing is refused: it opens for reading and says so.
        if (f.main && (flags & SQLITE_OPEN_READWRITE) != 0)
          flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        break;
      case StoreFault::kReadOnlyFolder:
        if (creates) return f.main ? SQLITE_CANTOPEN : SQLITE_READONLY_DIRECTORY;
        break;
      case StoreFault::kDiskFull:
        if (creates) return SQLITE_CANTOPEN;
        break;
      case StoreFault::kReadErrors:
        break;
    }
  }
  const int rc = s.real->xOpen(s.real, name, f.real, flags, out_flags);
  if (rc != SQLITE_OK) {
    // SQLite sees only our null pMethods and would not close the wrapped file, so it is done here.
    if (f.real->pMethods != nullptr) f.real->pMethods->xClose(f.real);
    return rc;
  }
  f.base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int sync_dir) {
  FaultState& s = State();
  if (s.fault == StoreFault::kReadOnlyFolder && BelongsToSave(name)) return SQLITE_IOERR_DELETE;
  return s.real->xDelete(s.real, name, sync_dir);
}

} // namespace

ScopedStoreFault::ScopedStoreFault(const std::filesystem::path& save, std::optional<StoreFault> fault) {
  FaultState& s = State();
  // Done once per process: later scopes reuse the same vfs, which SQLite may still hold in its
  // list, so its pNext must not be overwritten.
  if (s.real == nullptr) {
    sqlite3_initialize();
    s.real = sqlite3_vfs_find(nullptr);
    s.vfs = *s.real; // the rest (access, paths, time) is the wrapped VFS's own
    s.vfs.pNext = nullptr;
    s.vfs.zName = "ridgeline-store-faults";
    // SQLite allocates this many bytes per open file, enough for both records.
    s.vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + s.real->szOsFile;
    s.vfs.xOpen = &Open;
    s.vfs.xDelete = &Delete;
  }
  std::error_code ec;
  // Open compares names as text, so the path is made absolute with symlinks resolved. The weak
  // form also accepts a save that does not exist yet.
  const std::filesystem::path abs = std::filesystem::weakly_canonical(std::filesystem::absolute(save), ec);
  s.save = ec ? std::filesystem::absolute(save).string() : abs.string();
  s.fault = fault;
  // Being the default matters because Db::Open passes no VFS name.
  sqlite3_vfs_register(&s.vfs, 1);
}

// Reads, writes, -shm mapping and deletes look at the fault on each call, so open connections feel
// the change. kReadOnlyFile and kUnreadableFile act only in Open and wait for the next one.
void ScopedStoreFault::Set(std::optional<StoreFault> fault) { State().fault = fault; }

ScopedStoreFault::~ScopedStoreFault() {
  FaultState& s = State();
  s.fault.reset();
  s.save.clear();
  sqlite3_vfs_register(s.real, 1); // the wrapped VFS is the default again; ours stays as a pass-through
}

} // namespace rl
