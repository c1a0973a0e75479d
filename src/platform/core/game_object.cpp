/*
 * Keeps an object's active state and its list of components, and hands messages and engine events
 * on to them. A change of active state runs down the tree: SetActive recomputes this object, tells
 * its components, then does the same for its children. The Dispatch methods and SendMessage walk
 * the components by index, because a handler may add to the list while it is being walked.
 */
#include "platform/game_object.h"

#include "platform/dispatch.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace rl {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogOnce("layer-range", "SetLayer: layers are 0 to 31; value clamped.");
    layer = layer < 0 ? 0 : 31;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

// An object is active in the hierarchy when its own flag and its parent's state are both true. The
// early return ends the walk at a subtree whose state stays the same.
void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->RefreshLive();
    if (activeInHierarchy_ != now) return; // a handler flipped us again; that call finished the job
  }
  // Copied, because a handler in a child may reparent objects and change the real list during the
  // loop.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* c : children) c->gameObject().RefreshActive(activeInHierarchy_);
}

// go_ and type_ must be set before RefreshLive, since handlers started from there may use them.
Component& GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  c->go_ = this;
  c->type_ = &type;
  Component& ref = *c;
  components_.push_back(std::move(c));
  ref.RefreshLive();
  return ref;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (c->type().name == typeName) return c.get();
  }
  return nullptr;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  if (!activeInHierarchy_) return;
  const DispatchScope dispatching;
  // This copy outlives the object: once the member is gone it is the last holder, use_count reads
  // 1, and the loop leaves without touching components_ again.
  auto life = life_;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (const HandlerInfo* h = c->type().FindHandler(method)) h->call(*c, arg);
    if (life.use_count() == 1) return; // the object went away inside the handler
  }
}

void GameObject::DispatchPointer(PointerEvent e) {
  const DispatchScope dispatching;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (auto fn = c->type().run.pointer[static_cast<int>(e)]; fn && c->live_) fn(c);
  }
}

void GameObject::DispatchTrigger(TriggerEvent e, Collider& other) {
  // Like collision events, trigger events reach disabled components too, so they can switch themselves on.
  const DispatchScope dispatching;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (auto fn = c->type().run.trigger[static_cast<int>(e)]; fn && c->awoken_ && !c->destroyed_) fn(c, other);
  }
}

void GameObject::DispatchCollision(CollisionEvent e, const Collision& col) {
  const DispatchScope dispatching;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (auto fn = c->type().run.collision[static_cast<int>(e)]; fn && c->awoken_ && !c->destroyed_) fn(c, col);
  }
}

// Builds the path from the object upwards: Gun under Turret under Tank gives "Tank/Turret/Gun".
std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

} // namespace rl
