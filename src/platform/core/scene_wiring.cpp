// Scene: the wiring check run once a scene has been built.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace rl {
namespace {

// Throws std::bad_variant_access unless the value holds a GameObject pointer, so callers must
// first know that the field holds objects.
bool IsNull(const FieldValue& v) { return std::get<GameObject*>(v) == nullptr; }

/// "" when the field is wired, else how it reads in the report ("wheels[2]").
std::string Unset(const Component& c, const FieldInfo& f) {
  if (f.kind == FieldKind::Object) return IsNull(f.get(c)) ? f.name : std::string();
  // For a list the plain getter yields the element count; the elements come through getAt.
  const int n = std::get<int>(f.get(c));
  for (int i = 0; i < n; ++i) {
    // Stops at the first empty element, so a list with several gaps counts once per component.
    if (IsNull(f.getAt(c, static_cast<size_t>(i)))) return f.name + "[" + std::to_string(i) + "]";
  }
  return {};
}

struct Finding {
  std::string key; // Type.field
  std::string what;
  std::string firstPath;
  int more = 0;
};

} // namespace

std::vector<std::string> Scene::UnsetReferences() const {
  std::vector<Finding> found;
  for (const auto& o : objects_) {
    if (!o) continue;
    for (const auto& c : o->components()) {
      for (const FieldInfo& f : c->type().fields()) {
        if (!f.holdsObjects() || f.nullAllowed) continue;
        std::string what = Unset(*c, f);
        if (what.empty()) continue;
        // Leaves out the element index, so wheels[0] on one object and wheels[2] on another merge
        // into one finding.
        std::string key = std::string(c->type().name) + "." + f.name;
        auto same = std::find_if(found.begin(), found.end(), [&](const Finding& x) { return x.key == key; });
        if (same != found.end()) {
          // The first component keeps its text and path; later ones add to the count. Three
          // components missing one field read as the first path "and 2 more".
          ++same->more;
          continue;
        }
        found.push_back({std::move(key), std::string(c->type().name) + "." + what, o->path()});
      }
    }
  }
  std::vector<std::string> lines;
  for (const Finding& x : found) {
    std::string line = "Wiring (" + name_ + "): " + x.what + " is not set on " + x.firstPath;
    if (x.more > 0) line += " and " + std::to_string(x.more) + " more";
    lines.push_back(std::move(line) + ".");
  }
  return lines;
}

} // namespace rl
