// The recorder: a run's start is taken as its scene's build begins (seed, saved values) and as the scene
// becomes active (clock, loop, held input); then every frame's step and input until the scene is left.
#include "platform/replay_recorder.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace rl {

ReplayRecorder::ReplayRecorder(Engine& engine, std::function<SaveStore*()> store)
    : engine_(engine), store_(std::move(store)) {
  if (engine_.recorder()) Log("ReplayRecorder: replaces the engine's recorder.");
  engine_.SetRecorder(this);
}

ReplayRecorder::~ReplayRecorder() {
  // The engine may have gone first (a recorder kept by a script outlives the run's engine).
  if (Engine::TryGet() == &engine_ && engine_.recorder() == this) engine_.SetRecorder(nullptr);
}

void ReplayRecorder::BuildStarts(std::string_view name, int buildIndex, const std::string& random) {
  pending_.reset();
  if (!wants || !wants(name, buildIndex)) return;
  Replay& r = pending_.emplace();
  r.start.scene = std::string(name);
  r.start.buildRandom = random;
  if (SaveStore* s = store_ ? store_() : nullptr) {
    r.start.ints = s->AllInts();
    r.start.strings = s->AllStrings();
  }
}

void ReplayRecorder::Activated(Scene& scene) {
  if (!pending_ || pending_->start.scene != scene.name()) {
    pending_.reset();
    return;
  }
  current_ = std::move(pending_);
  pending_.reset();
  ReplayStart& s = current_->start;
  s.clock = Time::state();
  const Engine::LoopState loop = engine_.loopState();
  s.accumulator = loop.accumulator;
  s.firstFrame = loop.firstFrame;
  s.focused = loop.focused;
  s.focusHeard = loop.focusHeard;
  s.heldInput = HeldInput();
  s.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  s.safeArea = Screen::safeArea();
}

void ReplayRecorder::Leaving(Scene& scene) {
  if (current_ && current_->start.scene == scene.name()) Finish();
}

void ReplayRecorder::Finish() {
  if (!current_) return;
  Replay done = std::move(*current_);
  current_.reset();
  if (Scene* s = engine_.activeScene()) done.finalDigest = BodiesDigest(*s, &done.finalBodies);
  if (onFinished) {
    if (Scene* s = engine_.activeScene()) onFinished(done, *s);
  }
}

void ReplayRecorder::FrameBegins(float dt) {
  if (!current_) return;
  current_->frames.push_back({dt, static_cast<uint32_t>(current_->events.size()), 0});
}

void ReplayRecorder::Heard(const InputEvent& e) {
  if (!current_ || current_->frames.empty()) return;
  current_->events.push_back(e);
  ++current_->frames.back().eventCount;
}

} // namespace rl
