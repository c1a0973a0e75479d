#include "platform/scene.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/time.h"

namespace rl {

GameObject* ResolveObjectPath(Scene& scene, std::string_view path) { return scene.FindPath(path); }

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  inTeardown_ = true;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    if (*it && !(*it)->transform().parent()) DestroyNow(**it);
  }
  objects_.clear();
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

// ---- run points ----

void Scene::Track(Component& c) {
  const RunPoints& rp = c.type().run;
  const RunPoints::Fn fns[3] = {rp.fixedUpdate, rp.update, rp.lateUpdate};
  for (int p = 0; p < 3; ++p) {
    if (!fns[p] || c.slot_[p] >= 0) continue;
    c.slot_[p] = static_cast<int32_t>(phases_[p].size());
    phases_[p].push_back(&c);
  }
}

void Scene::Untrack(Component& c) {
  for (int p = 0; p < 3; ++p) {
    if (c.slot_[p] < 0) continue;
    phases_[p][static_cast<size_t>(c.slot_[p])] = nullptr;
    c.slot_[p] = -1;
    needsCompact_ = true;
  }
  auto it = std::find(pendingStart_.begin(), pendingStart_.end(), &c);
  if (it != pendingStart_.end()) *it = nullptr;
}

void Scene::Retrack(Component& c) {
  for (int& s : c.slot_) s = -1;
  c.startQueued_ = false;
  Track(c);
  if (c.live_ && !c.started_) QueueStart(c);
}

void Scene::QueueStart(Component& c) {
  if (c.startQueued_ || !c.type().run.start) return;
  c.startQueued_ = true;
  pendingStart_.push_back(&c);
}

void Scene::RunPendingStarts() {
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue; // disabled before its first frame: starts when enabled again
    c->started_ = true;
    c->type().run.start(c);
  }
  pendingStart_.clear();
}

void Scene::RunPhase(Phase p) {
  auto& list = phases_[static_cast<int>(p)];
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->live_) continue;
    const RunPoints& rp = c->type().run;
    switch (p) {
      case Phase::FixedUpdate: rp.fixedUpdate(c); break;
      case Phase::Update: rp.update(c); break;
      case Phase::LateUpdate: rp.lateUpdate(c); break;
      case Phase::Count: break;
    }
  }
}

void Scene::Awaken() {
  awake_ = true;
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o || !o->activeInHierarchy()) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->RefreshLive();
  }
}

void Scene::FixedStep() {
  for (auto& s : systems_) s->BeforeFixedStep();
  RunPendingStarts();
  RunPhase(Phase::FixedUpdate);
  for (auto& s : systems_) s->FixedStep();
}

void Scene::AfterFixedSteps(float alpha) {
  for (auto& s : systems_) s->AfterFixedSteps(alpha);
}

void Scene::Update() {
  RunPendingStarts();
  RunPhase(Phase::Update);
}

void Scene::LateUpdate() {
  RunPendingStarts();
  RunPhase(Phase::LateUpdate);
}

void Scene::BeforeRender() {
  for (auto& s : systems_) s->BeforeRender();
}

// ---- timed sequences ----

CoroutineHandle Scene::StartCoroutine(Component& owner, Task task) {
  Task::Handle h = task.release();
  if (!h) return {};
  routines_.push_back(std::make_unique<Routine>(Routine{&owner, h, nextRoutineId_++}));
  Routine& r = *routines_.back();
  const CoroutineHandle handle{r.id};
  Resume(r);
  return handle;
}

void Scene::Resume(Routine& r) {
  r.running = true;
  r.h.resume();
  r.running = false;
  if (r.cancelled || r.h.done()) {
    r.h.destroy();
    r.h = {};
    return;
  }
  ArmWait(r);
}

void Scene::ArmWait(Routine& r) {
  WaitSpec& w = r.h.promise().wait;
  switch (w.kind) {
    case WaitKind::ScaledSeconds: r.deadline = Time::time() + w.seconds; break;
    case WaitKind::RealSeconds: r.deadline = Time::realtimeSinceStartup() + w.seconds; break;
    default: r.frame = Time::frameCount(); break;
  }
}

void Scene::RunSequences() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Routine* r = routines_[i].get();
    if (!r->h || r->running) continue;
    const WaitSpec& w = r->h.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::ScaledSeconds: ready = Time::time() >= r->deadline; break;
      case WaitKind::RealSeconds: ready = Time::realtimeSinceStartup() >= r->deadline; break;
      case WaitKind::Until: ready = !w.until || w.until(); break;
      default: ready = Time::frameCount() > r->frame; break;
    }
    if (ready) Resume(*r);
  }
  std::erase_if(routines_, [](const auto& r) { return !r->h && !r->running; });

  for (size_t i = 0; i < invocations_.size(); ++i) {
    // Copy what we need: a handler may schedule more calls and move the vector.
    if (invocations_[i].cancelled || Time::time() < invocations_[i].at) continue;
    Component* owner = invocations_[i].owner;
    const std::string method = invocations_[i].method;
    if (invocations_[i].rate > 0) {
      invocations_[i].at += invocations_[i].rate;
      if (invocations_[i].at < Time::time()) invocations_[i].at = Time::time() + invocations_[i].rate;
    } else {
      invocations_[i].cancelled = true;
    }
    if (const HandlerInfo* h = owner->type().FindHandler(method)) h->call(*owner, {});
  }
  std::erase_if(invocations_, [](const Invocation& v) { return v.cancelled; });
}

void Scene::StopCoroutine(CoroutineHandle handle) {
  for (auto& r : routines_) {
    if (r->id != handle.id || !r->h) continue;
    if (r->running) {
      r->cancelled = true;
    } else {
      r->h.destroy();
      r->h = {};
    }
  }
}

void Scene::StopCoroutines(const Component& owner) {
  for (auto& r : routines_) {
    if (r->owner == &owner) StopCoroutine(CoroutineHandle{r->id});
  }
}

bool Scene::IsRunning(CoroutineHandle handle) const {
  for (const auto& r : routines_) {
    if (r->id == handle.id) return r->h && !r->cancelled;
  }
  return false;
}

void Scene::Invoke(Component& owner, std::string_view method, float delay, float rate) {
  invocations_.push_back(Invocation{&owner, std::string(method), Time::time() + delay, rate});
}

void Scene::CancelInvoke(const Component& owner, std::string_view method, bool all) {
  for (auto& v : invocations_) {
    if (v.owner == &owner && (all || v.method == method)) v.cancelled = true;
  }
}

bool Scene::IsInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& v) {
    return !v.cancelled && v.owner == &owner && v.method == method;
  });
}

// ---- creation by copy ----

GameObject& Scene::CloneTree(const GameObject& src, Transform* parent,
                             std::unordered_map<const GameObject*, GameObject*>& map) {
  GameObject& dst = CreateObject(src.name(), parent);
  map[&src] = &dst;
  dst.tag_ = src.tag_;
  dst.layer_ = src.layer_;
  const Transform& st = src.transform();
  dst.transform_.localPosition_ = st.localPosition();
  dst.transform_.localRotation_ = st.localRotation();
  dst.transform_.localScale_ = st.localScale();
  dst.activeSelf_ = src.activeSelf_;
  dst.activeInHierarchy_ = src.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  for (const auto& c : src.components_) {
    if (!c->type().clone) {
      LogOnce(std::string("clone:") + std::string(c->type().name),
              "Instantiate: component '" + std::string(c->type().name) + "' cannot be copied; left out.");
      continue;
    }
    dst.Attach(std::unique_ptr<Component>(c->type().clone(*c)), c->type());
  }
  for (const Transform* child : st.children()) CloneTree(child->gameObject(), &dst.transform(), map);
  return dst;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

GameObject& Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  const bool wasAwake = awake_;
  awake_ = false; // the copy wakes only once it is whole and its references point at itself
  std::unordered_map<const GameObject*, GameObject*> map;
  GameObject& root = CloneTree(original, parent, map);
  root.SetName(original.name() + "(Clone)");
  root.transform().SetPositionAndRotation(position, rotation);
  for (auto& [from, to] : map) {
    for (auto& c : to->components_) {
      for (const FieldInfo& f : c->type().fields()) {
        if (f.kind != FieldKind::Object) continue;
        GameObject* target = std::get<GameObject*>(f.get(*c));
        auto hit = map.find(target);
        if (hit != map.end()) f.set(*c, hit->second);
      }
    }
  }
  awake_ = wasAwake;
  if (awake_) {
    std::vector<GameObject*> order;
    order.push_back(&root);
    for (size_t i = 0; i < order.size(); ++i) {
      for (Transform* t : order[i]->transform().children()) order.push_back(&t->gameObject());
    }
    for (GameObject* o : order) {
      for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->RefreshLive();
    }
  }
  return root;
}

// ---- destruction ----

void Scene::Destroy(GameObject& object, float delay) {
  if (delay <= 0) object.destroyPending_ = true;
  destroyQueue_.emplace_back(Ref<GameObject>(&object), Time::time() + std::max(0.0f, delay));
}

void Scene::Destroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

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
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) DestroyNow(child->gameObject());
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
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    if (Component* c = componentDestroyQueue_[i].get()) {
      GameObject& o = c->gameObject();
      DestroyComponentNow(*c);
      std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
    }
  }
  componentDestroyQueue_.clear();
  std::vector<std::pair<Ref<GameObject>, double>> later;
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
