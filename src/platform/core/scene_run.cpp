// Scene: run points in frame order, timed sequences and delayed calls.
#include <algorithm>

#include "platform/dispatch.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace rl {

// ---- run points ----

void Scene::Track(Component& c) {
  // slot_[p] is the component's index in phases_[p], or -1 when it is not listed, so tracking it
  // twice adds nothing. The order of fns has to match the Phase values that RunPhase uses as
  // indices.
  const RunPoints& rp = c.type().run;
  const RunPoints::Fn fns[3] = {rp.fixedUpdate, rp.update, rp.lateUpdate};
  for (int p = 0; p < 3; ++p) {
    if (!fns[p] || c.slot_[p] >= 0) continue;
    c.slot_[p] = static_cast<int32_t>(phases_[p].size());
    phases_[p].push_back(&c);
  }
}

// Sets entries to null instead of erasing them, because RunPhase or RunPendingStarts may be
// walking these lists right now. Both skip nulls.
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

// For a component that came from another scene: its slots and queue flag described that scene's
// lists, so they are reset before it is entered here.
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
  // By index, so starts queued by a start handler run in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    // Cleared before the check, so a component skipped here can be queued again. started_ is set
    // before the call, so start runs once.
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue; // disabled before its first frame: starts when enabled again
    c->started_ = true;
    c->type().run.start(c);
  }
  pendingStart_.clear();
}

void Scene::RunPhase(Phase p) {
  auto& list = phases_[static_cast<int>(p)];
  // Fixed up front: components tracked during the pass get their first turn in the next one.
  // Disabled components stay listed and are skipped.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->live_) continue;
    const RunPoints& rp = c->type().run;
    switch (p) {
      case Phase::FixedUpdate:
        rp.fixedUpdate(c);
        break;
      case Phase::Update:
        rp.update(c);
        break;
      case Phase::LateUpdate:
        rp.lateUpdate(c);
        break;
      case Phase::Count:
        break;
    }
  }
}

void Scene::Awaken() {
  awake_ = true;
  // By index, because Awake handlers may create objects, which are then reached too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o || !o->activeInHierarchy()) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->RefreshLive();
  }
}

// Systems take their step after FixedUpdate, so they work with what the components set in this
// same step.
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
  // The scene owns the handle from here on and must destroy it itself.
  Task::Handle h = task.release();
  if (!h) return {};
  // Held by pointer, so r stays valid if the sequence starts others and the vector grows. Resume
  // runs it up to its first wait before the caller gets the handle.
  routines_.push_back(std::make_unique<Routine>(Routine{&owner, h, nextRoutineId_++}));
  Routine& r = *routines_.back();
  const CoroutineHandle handle{r.id};
  Resume(r);
  return handle;
}

void Scene::Resume(Routine& r) {
  const DispatchScope dispatching;
  r.running = true;
  r.h.resume();
  r.running = false;
  // A sequence that stops itself or destroys its owner cannot be freed while it runs.
  // StopCoroutine then just sets cancelled, and the frame is destroyed here, once control is back.
  if (r.cancelled || r.h.done()) {
    r.h.destroy();
    r.h = {};
    return;
  }
  ArmWait(r);
}

// Turns the wait into a fixed point to compare with: 2 scaled seconds asked for at time 5 give a
// deadline of 7. Frame waits note the current frame and are ready in a later one.
void Scene::ArmWait(Routine& r) {
  WaitSpec& w = r.h.promise().wait;
  switch (w.kind) {
    case WaitKind::ScaledSeconds:
      r.deadline = Time::time() + w.seconds;
      break;
    case WaitKind::RealSeconds:
      r.deadline = Time::realtimeSinceStartup() + w.seconds;
      break;
    default:
      r.frame = Time::frameCount();
      break;
  }
}

void Scene::RunSequences() {
  // Sequences started during this pass already ran up to their first wait, so they are left for
  // the next pass.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Routine* r = routines_[i].get();
    if (!r->h || r->running) continue;
    const WaitSpec& w = r->h.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::ScaledSeconds:
        ready = Time::time() >= r->deadline;
        break;
      case WaitKind::RealSeconds:
        ready = Time::realtimeSinceStartup() >= r->deadline;
        break;
      case WaitKind::Until:
        ready = !w.until || w.until();
        break;
      default:
        ready = Time::frameCount() > r->frame;
        break;
    }
    if (ready) Resume(*r);
  }
  std::erase_if(routines_, [](const auto& r) { return !r->h && !r->running; });

  for (size_t i = 0; i < invocations_.size(); ++i) {
    // Copy what we need: a handler may schedule more calls and move the vector.
    if (invocations_[i].cancelled || Time::time() < invocations_[i].at) continue;
    Component* owner = invocations_[i].owner;
    const std::string method = invocations_[i].method;
    // The entry is updated before the call, so a CancelInvoke from the handler still holds
    // afterwards. Missed repeats are dropped: due at 10 with rate 2 and now 13, the next time
    // would be 12, already past, so it becomes 15.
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

// A sequence that was cancelled but is still on its way out counts as stopped.
bool Scene::IsRunning(CoroutineHandle handle) const {
  for (const auto& r : routines_) {
    if (r->id == handle.id) return r->h && !r->cancelled;
  }
  return false;
}

// A rate of 0 or less means a single call. The method is looked up by name when the call is due,
// and an unknown name does nothing.
void Scene::Invoke(Component& owner, std::string_view method, float delay, float rate) {
  invocations_.push_back(Invocation{&owner, std::string(method), Time::time() + delay, rate});
}

// With all set, the method name is ignored. Entries are just marked, since RunSequences may be
// walking the list; it erases them at its end.
void Scene::CancelInvoke(const Component& owner, std::string_view method, bool all) {
  for (auto& v : invocations_) {
    if (v.owner == &owner && (all || v.method == method)) v.cancelled = true;
  }
}

bool Scene::IsInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](const Invocation& v) { return !v.cancelled && v.owner == &owner && v.method == method; });
}

} // namespace rl
