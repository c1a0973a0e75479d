#include "platform/class_field.h"

#include <algorithm>
#include <vector>

namespace rl {
namespace {
struct Entry {
  void* field;
  ClassFields::Restore restore;
};
// Made on first use, so fields in any translation unit can register during static initialisation.
std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}
} // namespace

void ClassFields::Register(void* field, Restore restore) { Registry().push_back({field, restore}); }

void ClassFields::Unregister(void* field) {
  std::erase_if(Registry(), [field](const Entry& e) { return e.field == field; });
}

void ClassFields::RestoreAll() {
  for (const Entry& e : Registry()) e.restore(e.field);
}

int ClassFields::count() { return static_cast<int>(Registry().size()); }

} // namespace rl
