/*
 * Owns a scene's objects, finds them, destroys them and hands the kept ones to the next scene.
 * Destroy just queues a request; EndOfFrame carries it out through DestroyNow and
 * DestroyComponentNow. Removed entries first become null, so loops that go by index keep their
 * place, and Compact closes the gaps later.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/time.h"

namespace rl {

GameObject* ResolveObjectPath(Scene& scene, std::string_view path) { return scene.FindPath(path); }

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Tells DestroyNow to leave the parent links alone while the whole scene goes down.
  inTeardown_ = true;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    if (*it && !(*it)->transform().parent()) DestroyNow(**it);
  }
  objects_.clear();
  // Has to come after the objects: destroying a component walks routines_ to stop its own
  // sequences. What is left here is freed by hand, as the handles do not free themselves.
  for (auto& r : routines_) {
    if (r && r->h) r->h.destroy();
  }
  routines_.clear();
  systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& go = *objects_.back();
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

// ---- lookups ----

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy() && o->tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->transform().parent()) out.push_back(o.get());
  }
  return out;
}

// For "ui/panel/ok" the root is "ui" and the rest "panel/ok". If one root of that name lacks the
// rest, the next with the same name is tried. Unlike Find, this also returns inactive objects.
GameObject* Scene::FindPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& o : objects_) {
    if (!o || o->transform().parent() || o->name() != root) continue;
    if (Transform* t = o->transform().Find(rest)) return &t->gameObject();
  }
  return nullptr;
}
// ---- destruction ----

void Scene::Destroy(GameObject& object, float delay) {
  // The flag is set at once, though the object itself stays until EndOfFrame.
  if (delay <= 0) object.destroyPending_ = true;
  destroyQueue_.emplace_back(Ref<GameObject>(&object), Time::time() + std::max(0.0f, delay));
}

void Scene::Destroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

// The order matters: onDisable comes before onDestroy, and onDestroy runs just for components that
// were awoken. Afterwards the sequences, delayed calls and run lists let go of the component, so
// no later pass calls it. A second call returns at once.
void Scene::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) {
    c.live_ = false;
    if (c.type().run.onDisable) c.type().run.onDisable(&c);
  }
  if (c.awoken_ && c.type().run.onDestroy) c.type().run.onDestroy(&c);
  c.destroyed_ = true;
  StopCoroutines(c);
  CancelInvoke(c, {}, true);
  Untrack(c);
}

void Scene::DestroyNow(GameObject& object) {
  // Copied, because each child erases itself from the real list as it is destroyed.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  // Every component is shut down before the first is freed, so an onDestroy handler can still
  // reach its siblings.
  for (auto& c : object.components_) DestroyComponentNow(*c);
  object.components_.clear();
  if (!inTeardown_ && object.transform().parent()) {
    auto& siblings = object.transform().parent()->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
    object.transform_.parent_ = nullptr;
  }
  for (auto& o : objects_) {
    if (o.get() == &object) {
      o.reset();
      needsCompact_ = true;
      break;
    }
  }
}

void Scene::EndOfFrame() {
  const double now = Time::time();
  // A handler may queue more components here; they are destroyed in this same pass.
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    if (Component* c = componentDestroyQueue_[i].get()) {
      GameObject& o = c->gameObject();
      DestroyComponentNow(*c);
      std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
    }
  }
  componentDestroyQueue_.clear();
  std::vector<std::pair<Ref<GameObject>, double>> later;
  // Taken out of the member first, so a Destroy called by a handler lands in the fresh queue and
  // waits for the next EndOfFrame. Requests not yet due go back: with a delay of 2 asked for at
  // time 10, the entry returns to the queue until time 12.
  const auto due = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (const auto& [ref, at] : due) {
    GameObject* o = ref.get();
    if (!o) continue;
    if (at > now) {
      later.emplace_back(ref, at);
      continue;
    }
    DestroyNow(*o);
  }
  for (auto& l : later) destroyQueue_.push_back(std::move(l));
  if (needsCompact_) Compact();
}

// Keeps the rule that slot_[p] is a component's index in phases_[p]: when [A, null, B] shrinks to
// [A, B], B's slot goes from 2 to 1.
void Scene::Compact() {
  needsCompact_ = false;
  std::erase_if(objects_, [](const auto& o) { return !o; });
  for (int p = 0; p < 3; ++p) {
    auto& list = phases_[p];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->slot_[p] = static_cast<int32_t>(i);
  }
}

// ---- kept objects ----

void Scene::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  // The mark goes on the root because MoveKeptObjectsTo looks there, so keeping a child keeps its
  // whole tree.
  root->keepOnLoad_ = true;
}

void Scene::MoveKeptObjectsTo(Scene& next) {
  std::vector<const Component*> moved;
  for (auto& o : objects_) {
    if (!o) continue;
    const GameObject* root = o.get();
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    if (!root->keepOnLoad_) continue;
    for (auto& c : o->components_) {
      // Takes the component out of this scene's lists while its slots still refer to them.
      Untrack(*c);
      moved.push_back(c.get());
    }
    o->scene_ = &next;
    next.objects_.push_back(std::move(o));
    needsCompact_ = true;
  }
  auto isMoved = [&](const Component* c) { return std::find(moved.begin(), moved.end(), c) != moved.end(); };
  for (auto& r : routines_) {
    if (r->h && isMoved(r->owner)) next.routines_.push_back(std::move(r));
  }
  std::erase_if(routines_, [](const auto& r) { return !r; });
  // Delayed calls are copied over and the old entry is cancelled, so each fires in one scene.
  for (auto& v : invocations_) {
    if (!v.cancelled && isMoved(v.owner)) {
      next.invocations_.push_back(v);
      v.cancelled = true;
    }
  }
  for (const Component* c : moved) {
    auto* mc = const_cast<Component*>(c);
    if (mc->awoken_) next.Retrack(*mc);
  }
  Compact();
}

} // namespace rl
