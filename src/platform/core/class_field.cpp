/*
 * Keeps one program-wide list of field addresses, each with functions that know the field's type,
 * so fields of different types can be reset or saved together. Fields add themselves when
 * constructed and leave when destroyed.
 */
#include "platform/class_field.h"

#include <algorithm>
#include <vector>

namespace rl {
namespace {
struct Entry {
  void* field;
  ClassFields::Restore restore;
  ClassFields::Capture capture;
};
// Made on first use, so fields in any translation unit can register during static initialisation.
std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}
} // namespace

void ClassFields::Register(void* field, Restore restore, Capture capture) {
  Registry().push_back({field, restore, capture});
}

void ClassFields::Unregister(void* field) {
  std::erase_if(Registry(), [field](const Entry& e) { return e.field == field; });
}

void ClassFields::RestoreAll() {
  for (const Entry& e : Registry()) e.restore(e.field);
}

ClassFields::Snapshot ClassFields::Save() {
  Snapshot out;
  out.reserve(Registry().size());
  for (const Entry& e : Registry()) out.push_back(e.capture(e.field));
  return out;
}

void ClassFields::Load(const Snapshot& snapshot) {
  // Each closure writes through the address of its field, so every field in the snapshot must
  // still exist.
  for (const auto& put : snapshot) put();
}

int ClassFields::count() { return static_cast<int>(Registry().size()); }

} // namespace rl
