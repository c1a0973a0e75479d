/*
 * Keeps one unordered list per kind of drawable component, filled by a single search once the
 * scene is awake and then by enables and disables. Each component stores its own list index in
 * slot_, so adding and removing take constant time. The public Add, Remove and list getters all go
 * through the same few templates, and the getters run the search first if it is still due.
 */
#include "platform/render/render_registry.h"

#include "platform/render.h"
#include "platform/ui.h"

namespace rl {

template <class T>
void RenderRegistry::Insert(std::vector<T*>& list, T& c) {
  const int32_t i = c.slot_.index;
  // The stored index counts only if the list holds this very component there. That makes a second
  // insert harmless and ignores an index left from another list.
  if (i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)] == &c) return;
  c.slot_.index = static_cast<int32_t>(list.size());
  list.push_back(&c);
}

template <class T>
void RenderRegistry::Erase(std::vector<T*>& list, T& c) {
  const int32_t i = c.slot_.index;
  if (i < 0 || static_cast<size_t>(i) >= list.size() || list[static_cast<size_t>(i)] != &c) return;
  // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's index now 0. The
  // index of `c` is cleared last because `c` may itself be that last entry.
  T* last = list.back();
  list[static_cast<size_t>(i)] = last;
  last->slot_.index = i;
  list.pop_back();
  c.slot_.index = -1;
}

template <class T>
void RenderRegistry::ListLive(std::vector<T*>& list) {
  for (T* c : scene_.FindObjectsOfType<T>()) {
    if (c->isActiveAndEnabled()) Insert(list, *c);
  }
}

void RenderRegistry::EnsureListed() {
  // Before the scene is awake nothing is listed; the search made later picks up what was enabled
  // until then.
  if (listed_ || !scene_.awake()) return;
  listed_ = true;
  ListLive(cameras_);
  ListLive(shapes_);
  ListLive(particles_);
  ListLive(canvases_);
}

template <class T>
void RenderRegistry::Enabled(std::vector<T*>& list, T& c) {
  // The search may already have found `c`, in which case Insert does nothing.
  EnsureListed();
  if (listed_) Insert(list, c);
}

template <class T>
void RenderRegistry::Disabled(std::vector<T*>& list, T& c) {
  if (listed_) Erase(list, c);
}

void RenderRegistry::Add(Camera& c) { Enabled(cameras_, c); }
void RenderRegistry::Remove(Camera& c) { Disabled(cameras_, c); }
void RenderRegistry::Add(ShapeRenderer& s) { Enabled(shapes_, s); }
void RenderRegistry::Remove(ShapeRenderer& s) { Disabled(shapes_, s); }
void RenderRegistry::Add(ParticleSystem& p) { Enabled(particles_, p); }
void RenderRegistry::Remove(ParticleSystem& p) { Disabled(particles_, p); }
void RenderRegistry::Add(Canvas& c) { Enabled(canvases_, c); }
void RenderRegistry::Remove(Canvas& c) { Disabled(canvases_, c); }

const std::vector<Camera*>& RenderRegistry::cameras() {
  EnsureListed();
  return cameras_;
}
const std::vector<ShapeRenderer*>& RenderRegistry::shapes() {
  EnsureListed();
  return shapes_;
}
const std::vector<ParticleSystem*>& RenderRegistry::particleSystems() {
  EnsureListed();
  return particles_;
}
const std::vector<Canvas*>& RenderRegistry::canvases() {
  EnsureListed();
  return canvases_;
}

} // namespace rl
