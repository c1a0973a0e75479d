#pragma once
// Keyboard, pointer (mouse or touch) and game controller state for the current frame.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace rl {

enum class Key : uint8_t {
  None,
  Left,
  Right,
  Up,
  Down,
  Space,
  Escape,
  Return,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Backspace,
  Delete,
  Count
};
/// "left", "space", "a" ... as the automation script names keys; Key::None when unknown
Key KeyFromName(std::string_view name);

enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Start,
  Back,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};
enum class PadAxis : uint8_t { LeftX, LeftY, LeftTrigger, RightTrigger, Count };

class Input {
public:
  [[nodiscard]] static bool GetKey(Key k);
  [[nodiscard]] static bool GetKeyDown(Key k); // went down this frame
  [[nodiscard]] static bool GetKeyUp(Key k);   // went up this frame
  /// primary pointer (left mouse button or first touch)
  [[nodiscard]] static bool GetMouseButton(int button = 0);
  [[nodiscard]] static bool GetMouseButtonDown(int button = 0);
  [[nodiscard]] static bool GetMouseButtonUp(int button = 0);
  /// pointer position in reference pixels (1280 x 720, y up)
  [[nodiscard]] static glm::vec2 mousePosition();
  /// "Mouse X": horizontal pointer movement this frame, in reference pixels / 10
  [[nodiscard]] static float GetAxis(std::string_view axis);
  [[nodiscard]] static bool controllerConnected();
  [[nodiscard]] static bool GetPadButton(PadButton b);
  [[nodiscard]] static bool GetPadButtonDown(PadButton b);
  [[nodiscard]] static float GetPadAxis(PadAxis a); // -1..1, triggers 0..1

  // Fed by the window (or the automation script) once per frame.
  static void BeginFrame();
  static void SetKey(Key k, bool down);
  static void SetPointer(glm::vec2 referencePos, bool down);
  static void MovePointer(glm::vec2 referenceDelta);
  static void SetPadConnected(bool connected);
  static void SetPadButton(PadButton b, bool down);
  static void SetPadAxis(PadAxis a, float v);
  static void Reset();
  /// Text the player typed this frame (UTF-8, as the keyboard layout and input method composed it).
  [[nodiscard]] static const std::string& textTyped();
  static void AddTypedText(std::string_view utf8);
  /// Lets go of every key, pad button, trigger and the pointer, as if the player had released them.
  static void ReleaseAll();

  /// Everything the module holds (held keys, pointer, controller, queued input), set aside while
  /// something else reads the devices: a replay viewer's own controls beside the replayed run's input.
  struct Saved;
  [[nodiscard]] static std::shared_ptr<const Saved> Save();
  static void Restore(const std::shared_ptr<const Saved>& saved);

  // Automation between frames: applied by the next BeginFrame, after it clears the edges, so the next
  // frame sees them exactly as if the window had just reported them.
  static void QueueKey(Key k, bool down);
  static void QueuePointer(glm::vec2 referencePos, bool down);
  static void QueuePointerMove(glm::vec2 referenceDelta);
};

} // namespace rl
