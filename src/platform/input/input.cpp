/*
 * Holds one process-wide snapshot of keys, pointer, controller and typed text, which the getters
 * read and the setters change. BeginFrame must run once per frame before that frame's events: it
 * clears the one-frame values, then applies the queued automation input through the ordinary
 * setters. Setters return early when nothing changes, and otherwise create a replay Feed before
 * touching the state.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/class_field.h"
#include "platform/replay/replay_tap.h"

namespace rl {
namespace {

constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kButtons = static_cast<int>(PadButton::Count);
constexpr int kAxes = static_cast<int>(PadAxis::Count);

// Held flags, pointer position and pad axes last until changed; the down and up edges,
// pointerDelta and typed last one frame. Being a plain value, the whole state can be saved,
// restored or reset by assignment.
struct State {
  std::array<bool, kKeys> held{}, down{}, up{};
  bool pointerHeld = false, pointerDown = false, pointerUp = false;
  glm::vec2 pointer{0.0f};
  glm::vec2 pointerDelta{0.0f};
  bool padConnected = false;
  std::array<bool, kButtons> padHeld{}, padDown{};
  std::array<float, kAxes> padAxis{};
  std::string typed;
};
// Process-wide like the devices they mirror; a new engine starts with nothing held.
ClassField<State> g_state;

// One record for three kinds of event: v is a position for Pointer and a distance for Move, and
// key matters only for Key.
struct Queued {
  enum class Kind : uint8_t { Key, Pointer, Move } kind;
  Key key;
  bool down;
  glm::vec2 v;
};
ClassField<std::vector<Queued>> g_queued;

// References into the fields above, so assigning to g overwrites the stored state. They must stay
// below g_state and g_queued, which are initialized first.
State& g = g_state.value();
std::vector<Queued>& g_queue = g_queued.value();

int Index(Key k) { return static_cast<int>(k); }
// Key::None would be a valid array index, so it is refused by name; an unknown name from
// KeyFromName then does nothing.
bool ValidKey(Key k) { return k != Key::None && Index(k) < kKeys; }

} // namespace

Key KeyFromName(std::string_view name) {
  std::string n(name);
  // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
  // outside ASCII can be.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (n == "left") return Key::Left;
  if (n == "right") return Key::Right;
  if (n == "up") return Key::Up;
  if (n == "down") return Key::Down;
  if (n == "space") return Key::Space;
  if (n == "escape" || n == "esc") return Key::Escape;
  if (n == "return" || n == "enter") return Key::Return;
  if (n == "backspace") return Key::Backspace;
  if (n == "delete") return Key::Delete;
  // Needs A to Z to stay consecutive in Key: "d" gives A + 3, which is D.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(Index(Key::A) + (n[0] - 'a'));
  return Key::None;
}

bool Input::GetKey(Key k) { return ValidKey(k) && g.held[Index(k)]; }
bool Input::GetKeyDown(Key k) { return ValidKey(k) && g.down[Index(k)]; }
bool Input::GetKeyUp(Key k) { return ValidKey(k) && g.up[Index(k)]; }

bool Input::GetMouseButton(int button) { return button == 0 && g.pointerHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && g.pointerDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && g.pointerUp; }
glm::vec2 Input::mousePosition() { return g.pointer; }

// Unknown axis names read as 0. A pointer movement of 25 reference pixels reads as 2.5.
float Input::GetAxis(std::string_view axis) {
  if (axis == "Mouse X") return g.pointerDelta.x / 10.0f;
  if (axis == "Mouse Y") return g.pointerDelta.y / 10.0f;
  if (axis == "Horizontal") {
    float v =
        (GetKey(Key::Right) || GetKey(Key::D) ? 1.0f : 0.0f) - (GetKey(Key::Left) || GetKey(Key::A) ? 1.0f : 0.0f);
    // The stick counts only when the keys give 0, which includes opposite keys cancelling: Left
    // and Right held with the stick at 0.4 gives 0.4.
    if (v == 0 && g.padConnected) v = g.padAxis[static_cast<int>(PadAxis::LeftX)];
    return std::clamp(v, -1.0f, 1.0f);
  }
  if (axis == "Vertical") {
    float v = (GetKey(Key::Up) || GetKey(Key::W) ? 1.0f : 0.0f) - (GetKey(Key::Down) || GetKey(Key::S) ? 1.0f : 0.0f);
    if (v == 0 && g.padConnected) v = g.padAxis[static_cast<int>(PadAxis::LeftY)];
    return std::clamp(v, -1.0f, 1.0f);
  }
  return 0;
}

bool Input::controllerConnected() { return g.padConnected; }
bool Input::GetPadButton(PadButton b) {
  return g.padConnected && static_cast<int>(b) < kButtons && g.padHeld[static_cast<int>(b)];
}
bool Input::GetPadButtonDown(PadButton b) {
  return g.padConnected && static_cast<int>(b) < kButtons && g.padDown[static_cast<int>(b)];
}
float Input::GetPadAxis(PadAxis a) {
  if (!g.padConnected || static_cast<int>(a) >= kAxes) return 0;
  return g.padAxis[static_cast<int>(a)];
}

void Input::BeginFrame() {
  g.down.fill(false);
  g.up.fill(false);
  g.padDown.fill(false);
  g.pointerDown = g.pointerUp = false;
  g.pointerDelta = glm::vec2(0.0f);
  g.typed.clear();
  // The queue is emptied before its entries are applied, so anything queued meanwhile waits for
  // the next frame and cannot disturb this loop. The clear is needed because a moved-from vector
  // has unspecified contents.
  const std::vector<Queued> queued = std::move(g_queue);
  g_queue.clear();
  for (const Queued& q : queued) {
    switch (q.kind) {
      case Queued::Kind::Key:
        SetKey(q.key, q.down);
        break;
      case Queued::Kind::Pointer:
        SetPointer(q.v, q.down);
        break;
      case Queued::Kind::Move:
        MovePointer(q.v);
        break;
    }
  }
}

void Input::QueueKey(Key k, bool down) { g_queue.push_back({Queued::Kind::Key, k, down, {}}); }
void Input::QueuePointer(glm::vec2 p, bool down) { g_queue.push_back({Queued::Kind::Pointer, Key::None, down, p}); }
void Input::QueuePointerMove(glm::vec2 d) { g_queue.push_back({Queued::Kind::Move, Key::None, false, d}); }

void Input::SetKey(Key k, bool down) {
  if (!ValidKey(k)) return;
  const int i = Index(k);
  // Repeated reports of a held key make no new down edge. A press and release within one frame
  // leave both edges set and held false.
  if (g.held[i] == down) return;
  // A named object, so it lives until the function returns and spans the state change.
  const replay_tap::Feed heard({InputEvent::Kind::Key, static_cast<uint8_t>(k), down});
  g.held[i] = down;
  (down ? g.down : g.up)[i] = true;
}

// Moving while held, hovering, or releasing elsewhere all add to the delta; only the move that
// starts a press does not. From (100, 50), a touch at (600, 300) adds nothing, and a drag on to
// (620, 300) adds 20 in x.
void Input::SetPointer(glm::vec2 referencePos, bool down) {
  if (referencePos == g.pointer && down == g.pointerHeld) return;
  const replay_tap::Feed heard({InputEvent::Kind::Pointer, 0, down, referencePos});
  // A touch lands wherever it likes: the jump to it is no movement, or a tap would spin the turntable.
  if (!(down && !g.pointerHeld)) g.pointerDelta += referencePos - g.pointer;
  g.pointer = referencePos;
  if (g.pointerHeld == down) return;
  g.pointerHeld = down;
  (down ? g.pointerDown : g.pointerUp) = true;
}

void Input::MovePointer(glm::vec2 referenceDelta) {
  const replay_tap::Feed heard({InputEvent::Kind::PointerMove, 0, false, referenceDelta});
  g.pointer += referenceDelta;
  g.pointerDelta += referenceDelta;
}

void Input::SetPadConnected(bool connected) {
  if (g.padConnected == connected) return;
  const replay_tap::Feed heard({InputEvent::Kind::PadConnected, 0, connected});
  g.padConnected = connected;
  // Cleared so that a controller connected later does not start with old buttons or stick
  // positions.
  if (!connected) {
    g.padHeld.fill(false);
    g.padAxis.fill(0);
  }
}

void Input::SetPadButton(PadButton b, bool down) {
  const int i = static_cast<int>(b);
  if (i >= kButtons || g.padHeld[i] == down) return;
  const replay_tap::Feed heard({InputEvent::Kind::PadButton, static_cast<uint8_t>(b), down});
  g.padHeld[i] = down;
  // Only presses leave an edge; the pad has no counterpart to GetKeyUp.
  if (down) g.padDown[i] = true;
}

void Input::SetPadAxis(PadAxis a, float v) {
  const int i = static_cast<int>(a);
  // NaN would pass through std::clamp unchanged, so non-finite values are dropped first.
  if (i >= kAxes || !std::isfinite(v)) return;
  const bool trigger = a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger;
  const float clamped = std::clamp(v, trigger ? 0.0f : -1.0f, 1.0f);
  // Compared after clamping, so a stick going from 1.0 to 1.2 counts as no change.
  if (clamped == g.padAxis[i]) return;
  const replay_tap::Feed heard({InputEvent::Kind::PadAxis, static_cast<uint8_t>(a), false, {clamped, 0.0f}});
  g.padAxis[i] = clamped;
}

const std::string& Input::textTyped() { return g.typed; }
void Input::AddTypedText(std::string_view utf8) {
  if (utf8.empty()) return;
  const replay_tap::Feed heard({InputEvent::Kind::Text, 0, false, {}, std::string(utf8)});
  g.typed += utf8;
}

// Held keys and the pointer get an up edge, so code waiting for a release sees one. Pointer
// position, typed text and the connection stay as they are.
void Input::ReleaseAll() {
  for (int k = 0; k < kKeys; ++k) {
    if (g.held[k]) g.up[k] = true;
    g.held[k] = false;
  }
  if (g.pointerHeld) g.pointerUp = true;
  g.pointerHeld = false;
  g.padHeld.fill(false);
  g.padAxis.fill(0.0f);
  // Without this, a queued press would hold its key again at the next BeginFrame.
  g_queue.clear();
}

struct Input::Saved {
  State state;
  std::vector<Queued> queued;
};

std::shared_ptr<const Input::Saved> Input::Save() { return std::make_shared<const Saved>(Saved{g, g_queue}); }

// Copies out of the snapshot, so one can be restored more than once; the edges of the saved frame
// come back too. Null leaves everything as it is.
void Input::Restore(const std::shared_ptr<const Saved>& saved) {
  if (!saved) return;
  g = saved->state;
  g_queue = saved->queued;
}

void Input::Reset() {
  g = g_state.startValue();
  g_queue.clear();
}

} // namespace rl
