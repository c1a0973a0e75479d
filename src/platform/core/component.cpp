/*
 * Derives from the enabled flag and the object's place in the hierarchy whether a component is
 * live, and calls its run points when that changes. Coroutines and delayed calls are passed on to
 * the owning scene.
 */
#include "platform/component.h"

#include "platform/dispatch.h"
#include "platform/scene.h"

namespace rl {

Transform& Component::transform() const { return go_->transform(); }
Scene& Component::scene() const { return go_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  Scene& s = *go_->scene_;
  if (!s.awake_ || destroyed_) return;
  const DispatchScope dispatching; // Awake, OnEnable and OnDisable are calls into game code
  if (!awoken_ && go_->activeInHierarchy_) {
    // Set before the call, so a RefreshLive() triggered from inside Awake does not run Awake
    // again.
    awoken_ = true;
    s.Track(*this);
    if (type_->run.awake) type_->run.awake(this);
    if (destroyed_) return;
  }
  // Worked out after Awake, which may itself have switched the component off.
  const bool should = awoken_ && enabled_ && go_->activeInHierarchy_;
  if (should == live_) return;
  // Recorded before the hooks: if OnEnable disables its own component, the nested call sees it
  // live and runs OnDisable.
  live_ = should;
  if (should) {
    if (!started_) s.QueueStart(*this);
    if (type_->run.onEnable) type_->run.onEnable(this);
  } else if (type_->run.onDisable) {
    type_->run.onDisable(this);
  }
}

CoroutineHandle Component::StartCoroutine(Task task) { return go_->scene_->StartCoroutine(*this, std::move(task)); }

void Component::StopCoroutine(CoroutineHandle& handle) {
  go_->scene_->StopCoroutine(handle);
  handle = {};
}

void Component::StopAllCoroutines() { go_->scene_->StopCoroutines(*this); }

void Component::Invoke(std::string_view method, float delay) { go_->scene_->Invoke(*this, method, delay, 0); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  go_->scene_->Invoke(*this, method, delay, rate);
}

void Component::CancelInvoke() { go_->scene_->CancelInvoke(*this, {}, true); }
void Component::CancelInvoke(std::string_view method) { go_->scene_->CancelInvoke(*this, method, false); }
bool Component::IsInvoking(std::string_view method) const { return go_->scene_->IsInvoking(*this, method); }

} // namespace rl
