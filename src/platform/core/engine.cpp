// Engine: the frame loop, and the requests (loads, quit) it carries out at the frame boundary.
#include "platform/engine.h"

#include <algorithm>
#include <chrono>

#include "platform/class_field.h"
#include "platform/dispatch.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/replay/replay_tap.h"
#include "platform/replay_recorder.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace rl {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
  if (g_engine) Log("Engine: a second engine replaces the first.");
  g_engine = this;
  ClassFields::RestoreAll();
  Time::Reset();
}

Engine::~Engine() {
  {
    const DispatchScope tearingDown; // OnDestroy handlers run now: nothing may load a scene
    asyncLoads_.clear();
    active_.reset();
  }
  // Cleared after the scene is gone, so OnDestroy code can still reach an engine, and left alone
  // if a newer engine has taken over.
  if (g_engine == this) g_engine = nullptr;
}

// Needs a living engine; TryGet() returns null when there is none.
Engine& Engine::Get() { return *g_engine; }
Engine* Engine::TryGet() { return g_engine; }

bool Engine::busy() const { return inFrame_ || DispatchScope::depth() > 0; }

// Takes effect at once when nothing is running; otherwise CarryOutRequests() completes it at the
// frame boundary.
void Engine::Quit() {
  quitPending_ = true;
  if (!busy()) quit_ = true;
}

void Engine::QueueInput(std::function<void()> action) {
  if (action) queuedInput_.push_back(std::move(action));
}

void Engine::RunQueuedInput() {
  // Input queued by a queued action waits for the next frame.
  const std::vector<std::function<void()>> actions = std::move(queuedInput_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before actions add
  // to it.
  queuedInput_.clear();
  for (const auto& a : actions) a();
}

void Engine::CarryOutRequests(bool stepAsync) {
  // While the scene is locked a requested load stays pending, but quitting still works.
  if (sceneLocked_) {
    if (quitPending_) quit_ = true;
    return;
  }
  if (pendingLoad_) {
    // Taken out before building, so a load requested during Build or Activate counts as a new
    // request.
    const EntryPtr entry = std::move(pendingLoad_);
    pendingLoad_.reset();
    asyncLoads_.clear();
    Activate(Build(*entry));
  } else if (stepAsync) {
    StepAsyncLoads();
  }
  if (quitPending_) quit_ = true;
}

void Engine::Frame(float dt) {
  if (inFrame_) {
    LogOnce("frame-inside-frame", "Frame: called from inside a frame; ignored.");
    return;
  }
  CarryOutRequests(false); // asked for between frames
  Time::State& t = Time::s_;
  // Written this way round so that NaN, which fails every comparison, becomes 0 along with
  // negative values.
  if (!(dt >= 0)) dt = 0;
  if (recorder_) recorder_->FrameBegins(dt);
  inFrame_ = true;
  t.unscaledDeltaTime = dt;
  t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  // Moves a fifth of the way to the new value each frame: from 0.010 towards 0.020 gives 0.012.
  t.smoothDeltaTime = firstFrame_ ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
  firstFrame_ = false;
  t.time += t.deltaTime;
  t.realTime += dt;
  ++t.frameCount;

  inInputStep_ = true;
  if (onInput) onInput();
  RunQueuedInput();
  inInputStep_ = false;
  TellFocus();
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  if (Scene* s = active_.get()) {
    const auto t0 = Clock::now();
    accumulator_ += t.deltaTime;
    // Runs as many fixed steps as the saved-up time covers and keeps the rest. With a step of 0.25
    // and 0.625 saved, two steps run, 0.125 remains and AfterFixedSteps receives 0.5. The step
    // must be above 0 or the loop would not end.
    while (accumulator_ >= t.fixedDeltaTime) {
      accumulator_ -= t.fixedDeltaTime;
      t.fixedTime += t.fixedDeltaTime;
      t.inFixedStep = true;
      s->FixedStep();
      t.inFixedStep = false;
    }
    s->AfterFixedSteps(static_cast<float>(accumulator_ / t.fixedDeltaTime));
    const auto t1 = Clock::now();
    s->Update();
    s->RunSequences();
    s->LateUpdate();
    s->BeforeRender();
    const auto t2 = Clock::now();
    if (onRender) onRender(*s);
    const auto t3 = Clock::now();
    s->EndOfFrame(); // destroyed components, then objects
    cost_ = {ms(t0, t1), ms(t1, t2), ms(t2, t3)};
  }
  inFrame_ = false;
  CarryOutRequests(true); // the scene swap, then quit
}

void Engine::RestoreLoopState(const LoopState& s) {
  accumulator_ = s.accumulator;
  firstFrame_ = s.firstFrame;
  focused_ = s.focused;
  focusHeard_ = s.focusHeard;
}

void Engine::SetApplicationFocus(bool focused) {
  if (focused == focused_) return;
  // Lives to the end of the function, so it also spans the ReleaseAll() below.
  const replay_tap::Feed heard({InputEvent::Kind::Focus, 0, focused});
  focused_ = focused;
  if (!focused) Input::ReleaseAll();
}

void Engine::TellFocus() {
  // Compares with what the scene last heard, so losing and regaining focus between two frames
  // sends nothing. Without a scene the change stays unheard until one is active.
  if (focusHeard_ == focused_ || !active_) return;
  focusHeard_ = focused_;
  const int arg = focused_ ? 1 : 0;
  // Everyone is collected before the first message, because a handler may destroy objects or
  // rearrange the tree; the test on each Ref then skips those that are gone.
  std::vector<Ref<GameObject>> everyone;
  std::vector<Transform*> open;
  for (GameObject* root : active_->roots()) open.push_back(&root->transform());
  while (!open.empty()) {
    Transform* t = open.back();
    open.pop_back();
    everyone.emplace_back(&t->gameObject());
    for (Transform* c : t->children()) open.push_back(c);
  }
  for (Ref<GameObject>& o : everyone) {
    if (o) o->SendMessage("OnApplicationFocus", arg);
  }
}

} // namespace rl
