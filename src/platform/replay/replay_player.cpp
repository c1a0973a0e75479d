// The player: puts the engine where the recorded run started and feeds each frame its recorded step and
// input in place of the window's.
#include "platform/replay_recorder.h"

#include <bit>
#include <random>
#include <sstream>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl {

ReplayPlayer::ReplayPlayer(Engine& engine, const Replay& replay) : engine_(engine), replay_(replay) {}

// Gives the engine back: scenes may change again and the recorder Begin took off returns, unless
// another has been set since. After a Begin that failed midway, this is also what puts the
// recorder back.
ReplayPlayer::~ReplayPlayer() {
  engine_.SetSceneLocked(false);
  if (!engine_.recorder()) engine_.SetRecorder(detached_);
}

// Restores the recorded state in a fixed order: input, screen, clock and loop state come before
// the scene is loaded, so that its build already sees them. An unknown scene is refused before
// anything in the engine is touched. Calling it again starts the run over.
bool ReplayPlayer::Begin(std::string& error) {
  const ReplayStart& s = replay_.start;
  if (!engine_.HasScene(s.scene)) {
    error = "this game has no scene '" + s.scene + "'";
    return false;
  }
  // Lifts the lock an earlier Begin left, ahead of the load below.
  engine_.SetSceneLocked(false);
  // A run played back is not a new run to keep.
  if (engine_.recorder()) detached_ = engine_.recorder();
  engine_.SetRecorder(nullptr);
  Input::Reset();
  for (const InputEvent& e : s.heldInput) ApplyInputEvent(engine_, e);
  Input::BeginFrame(); // held, not just pressed
  Screen::SetSize(static_cast<int>(s.screen.x), static_cast<int>(s.screen.y));
  Screen::SetSafeArea(s.safeArea);
  Time::Restore(s.clock);
  engine_.RestoreLoopState({s.accumulator, s.firstFrame, s.focused, s.focusHeard});
  if (!s.buildRandom.empty()) {
    // Parsed into a throwaway generator first; extraction from malformed text sets the stream's
    // fail state, so bad text never reaches the engine.
    if (std::mt19937_64 check; !(std::istringstream(s.buildRandom) >> check)) {
      error = "its random state does not read as one";
      return false;
    }
    engine_.SetNextBuildRandom(s.buildRandom);
  }
  if (!engine_.LoadSceneNow(s.scene)) {
    error = "the scene '" + s.scene + "' could not be built";
    return false;
  }
  engine_.SetSceneLocked(true);
  next_ = 0;
  elapsed_ = 0;
  return true;
}

// Plays one frame by lending the engine an input callback for the length of a single Frame call.
// The window's own callback is put back afterwards, so between steps the engine is wired as
// before.
bool ReplayPlayer::Step() {
  if (finished()) return false;
  const ReplayFrame& f = replay_.frames[next_];
  std::function<void()> windowInput = std::move(engine_.onInput);
  // The reference to `f` is good only during this step, which is as long as the callback stays
  // installed.
  engine_.onInput = [this, &f] {
    Input::BeginFrame();
    for (const InputEvent& e : replay_.EventsOf(f)) ApplyInputEvent(engine_, e);
  };
  engine_.Frame(f.dt);
  engine_.onInput = std::move(windowInput);
  elapsed_ += f.dt;
  ++next_;
  return true;
}

void ReplayPlayer::RunToEnd() {
  while (Step()) {
  }
}

// Replays one event through the same entry points for held input and for frames. Interface events
// are dropped when there is no active scene.
void ApplyInputEvent(Engine& engine, const InputEvent& e) {
  using K = InputEvent::Kind;
  Scene* scene = engine.activeScene();
  switch (e.kind) {
    case K::Key:
      Input::SetKey(static_cast<Key>(e.code), e.on);
      break;
    case K::Pointer:
      Input::SetPointer(e.v, e.on);
      break;
    case K::PointerMove:
      Input::MovePointer(e.v);
      break;
    case K::PadConnected:
      Input::SetPadConnected(e.on);
      break;
    case K::PadButton:
      Input::SetPadButton(static_cast<PadButton>(e.code), e.on);
      break;
    case K::PadAxis:
      Input::SetPadAxis(static_cast<PadAxis>(e.code), e.v.x);
      break;
    case K::Text:
      Input::AddTypedText(e.text);
      break;
    case K::Focus:
      engine.SetApplicationFocus(e.on);
      break;
    case K::UiDown:
      if (scene) UiEvents::PointerDown(*scene, e.v);
      break;
    case K::UiUp:
      if (scene) UiEvents::PointerUp(*scene, e.v);
      break;
    case K::UiMove:
      if (scene) UiEvents::PointerMove(*scene, e.v);
      break;
    case K::Click:
      // A path that finds no object, or one without a Button, is passed over in silence.
      if (GameObject* o = scene ? scene->FindPath(e.text) : nullptr) {
        if (auto* b = o->GetComponent<Button>()) b->Click();
      }
      break;
    case K::ScreenSize:
      Screen::SetSize(static_cast<int>(e.v.x), static_cast<int>(e.v.y));
      break;
    case K::Count:
      break;
  }
}

// Describes the present input as events that rebuild it when applied after Input::Reset, as Begin
// does. Buttons, keys and axes at rest are left out.
std::vector<InputEvent> HeldInput() {
  using K = InputEvent::Kind;
  std::vector<InputEvent> out;
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    if (Input::GetKey(static_cast<Key>(k))) out.push_back({K::Key, static_cast<uint8_t>(k), true});
  }
  // Added even when nothing is held, since the position matters too.
  out.push_back({K::Pointer, 0, Input::GetMouseButton(0), Input::mousePosition()});
  if (Input::controllerConnected()) {
    // Comes before the buttons and axes, so that the pad is connected by the time they are
    // applied.
    out.push_back({K::PadConnected, 0, true});
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
      if (Input::GetPadButton(static_cast<PadButton>(b))) out.push_back({K::PadButton, static_cast<uint8_t>(b), true});
    }
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
      const float v = Input::GetPadAxis(static_cast<PadAxis>(a));
      if (v != 0) out.push_back({K::PadAxis, static_cast<uint8_t>(a), false, {v, 0.0f}});
    }
  }
  return out;
}

// Two runs agree only if every hashed bit does, so even 0.0 and -0.0 differ. Of the velocities
// only x, y and the spin about z count. A scene without bodies returns the starting value.
uint64_t BodiesDigest(const Scene& scene, uint32_t* bodies) {
  uint64_t h = 1469598103934665603ull; // FNV-1a over the bits
  auto mix = [&h](float f) {
    const auto bits = std::bit_cast<uint32_t>(f);
    // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
    // byte order: 1.0f goes in as 00, 00, 80, 3F.
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  uint32_t count = 0;
  std::vector<Transform*> open;
  const std::vector<GameObject*> roots = scene.roots();
  // Pushed in reverse so that the stack pops them in order. With roots A (children B, C) and D the
  // visit is A, B, C, D; another order would give another hash.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) open.push_back(&(*it)->transform());
  while (!open.empty()) {
    Transform* t = open.back();
    open.pop_back();
    if (const auto* rb = t->gameObject().GetComponent<Rigidbody>()) {
      const glm::vec2 p = rb->physicsPosition();
      const glm::vec3 v = rb->velocity();
      for (float f : {p.x, p.y, rb->physicsAngle(), v.x, v.y, rb->angularVelocity().z}) mix(f);
      ++count;
    }
    // Outside the body test, so bodies below an object without one are reached as well.
    const auto& children = t->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back(*it);
  }
  if (bodies) *bodies = count;
  return h;
}

} // namespace rl
