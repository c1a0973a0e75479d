#pragma once
// Interface canvas over the world, laid out for a 1280 x 720 reference screen and scaled to the window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/render.h"

namespace rl {

inline constexpr glm::vec2 kReferenceSize{1280, 720};
/// The narrowest canvas (reference pixels) a scene laid out for portrait windows asks for.
inline constexpr float kNarrowestCanvasWidth = 720;

/// How the active scene's interface meets windows narrower than 4:3. A scene starts laid out for landscape
/// only: the canvas keeps the reference width and grows taller, so everything shrinks with the width. A
/// scene whose layouts carry narrow placements lowers `narrowestWidth` (to kNarrowestCanvasWidth), and its
/// canvas then narrows toward it on near-square and portrait windows.
struct CanvasScaler final : SceneSystem {
  CanvasScaler() = default;
  explicit CanvasScaler(Scene&) {}
  float narrowestWidth = kReferenceSize.x; // reference pixels
};

/// Where a rectangle sits in its parent: anchors, pivot, position from the anchors and size.
struct RectPlacement {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100, 100};
};

/// Screen rectangle of an interface object. Coordinates in reference pixels, y up, origin bottom-left.
class RectTransform final : public Component {
  RL_COMPONENT(RectTransform)
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100, 100};
  /// Used instead of the placement above while the canvas is narrow (Canvas::narrow()), so a layout
  /// made for landscape can rearrange itself on portrait and near-square windows.
  std::optional<RectPlacement> narrowPlacement;
  /// Zero or more: a rectangle that would come closer than this (reference pixels) to its parent's
  /// edges shrinks uniformly about its pivot, children and all, until it fits. Negative: never.
  float fitMargin = -1;
  /// Zero or more: the children, taken together, shrink uniformly about this rectangle's centre until all
  /// the active ones lie this far inside it (a full-screen backdrop keeps its dialog whole). The rectangle
  /// itself keeps its size. Negative: never.
  float contentFitMargin = -1;
  /// Resolved rectangle in canvas pixels (x, y, width, height), with the object's local scale applied.
  /// The transform's local x-y position adds to anchoredPosition (shakes and slides move it).
  [[nodiscard]] glm::vec4 rect() const;
  /// rect() in window pixels (x, y from the bottom-left, width, height).
  [[nodiscard]] glm::vec4 screenRect() const;
  /// The scale rect() is drawn at: this object's local scale times every parent rectangle's.
  [[nodiscard]] glm::vec2 lossyScale() const;
  /// true when the canvas point (reference pixels, y up) lies inside rect()
  [[nodiscard]] bool Contains(glm::vec2 canvasPoint) const;
  /// Sets anchors, pivot, position and size in one go.
  RectTransform& Set(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt = {0.5f, 0.5f});
  /// Sets the narrow placement from one anchor point, as Set does for the usual one.
  RectTransform& SetNarrow(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt = {0.5f, 0.5f});
  /// The placement in force now: the narrow one on a narrow canvas when there is one.
  [[nodiscard]] RectPlacement placement() const;
  static void Bind(Binder<RectTransform>& b);
};

/// Root of an interface tree; disabling it hides everything below.
class Canvas final : public Component {
  RL_COMPONENT(Canvas)
  int sortingOrder = 0;
  static void Bind(Binder<Canvas>& b);
  /// Scale from reference pixels to window pixels, and the canvas size in reference pixels.
  /// From 4:3 to the widest windows the scale is min(width / 1280, height / 720): a wider window widens
  /// the canvas, so anchors stick to the real screen edges; a 4:3 one makes it taller. On narrower windows
  /// (near-square, portrait) a scene that allows it (CanvasScaler) gets a canvas narrowing smoothly from
  /// 1280 to its narrowest width at 9:16 and staying there, so interface parts keep a usable size.
  [[nodiscard]] static float scaleFactor();
  [[nodiscard]] static glm::vec2 canvasSize();
  /// The canvas is narrower than the 1280 reference width: layouts switch to their narrow placements.
  [[nodiscard]] static bool narrow();
  /// Window pixels (y down, as the window reports them) to canvas pixels (y up), and back.
  [[nodiscard]] static glm::vec2 WindowToCanvas(glm::vec2 windowPixels);
  [[nodiscard]] static glm::vec2 CanvasToWindow(glm::vec2 canvasPixels);
  /// Screen::safeArea() in canvas pixels (x, y, width, height).
  [[nodiscard]] static glm::vec4 safeRect();

  void OnEnable();
  void OnDisable();
  [[nodiscard]] uint64_t creationOrder() const { return order_.value(); }

private:
  friend class RenderRegistry;
  CreationOrder order_;
  RegistrySlot slot_;
};

/// Multiplies the alpha of everything below it; a non-interactable group disables the buttons below.
class CanvasGroup final : public Component {
  RL_COMPONENT(CanvasGroup)
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  static void Bind(Binder<CanvasGroup>& b);
};

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };

class Image final : public Component {
  RL_COMPONENT(Image)
  Color color = kWhite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1; // 0 to 1
  bool fillClockwise = true;
  float cornerRadius = 0; // reference pixels
  Color outlineColor = kClear;
  float outlineWidth = 0;
  bool raycastTarget = true;
  void SetAlpha(float a) { color.a = a; }
  static void Bind(Binder<Image>& b);
};

enum class TextAlign : uint8_t { Left, Center, Right };

class Text final : public Component {
  RL_COMPONENT(Text)
  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string t);
  int fontSize = 28; // reference pixels
  Color color = kWhite;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  bool wrap = false;
  /// A one-line text wider than its rectangle is drawn at the largest smaller size that fits.
  bool fitWidth = false;
  /// A copy of the text in this colour two reference pixels down and to the right, under it, so that it
  /// reads over a background of its own colour; none while its alpha is 0.
  Color shadow{0, 0, 0, 0};
  [[nodiscard]] uint64_t version() const { return version_; } // grows when the text changes
  /// Where the text itself was last drawn (canvas pixels: x, y, width, height); zero before the first draw.
  [[nodiscard]] glm::vec4 drawnRect() const { return drawn_; }
  static void Bind(Binder<Text>& b);

private:
  friend class Renderer;
  std::string text_;
  uint64_t version_ = 0;
  mutable glm::vec4 drawn_{0.0f}; // written by the renderer as it draws
  // The scale it was last drawn at, and the last one held for two frames running: its text is made at that.
  mutable float drawnScale_ = -1, madeScale_ = 1;
};

/// Calls a named handler on a target object when pressed and released over it.
class Button final : public Component {
  RL_COMPONENT(Button)
  Ref<GameObject> target; // object whose components get the handler; null = this object
  std::string handler;    // method name
  MessageArg argument;    // optional int or text
  bool interactable = true;
  /// Presses and releases the button as a click would; false when inactive or not interactable.
  bool Click();
  /// active in the hierarchy, enabled, interactable, and no parent CanvasGroup switched off
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool pressed() const { return pressed_; }
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  /// runs after the handler on every click (button effects, sounds)
  std::function<void()> onClick;
  static void Bind(Binder<Button>& b);

private:
  bool pressed_ = false;
};

class Slider final : public Component {
  RL_COMPONENT(Slider)
  float minValue = 0, maxValue = 1;
  [[nodiscard]] float value() const { return value_; }
  void SetValue(float v);
  Ref<GameObject> fillRect;   // its Image fill shows the value
  Ref<GameObject> handleRect; // moved along the slider
  bool interactable = true;
  bool wholeNumbers = false;
  std::function<void(float)> onValueChanged;
  /// Sets the value from a pointer at this canvas point (dragging).
  void DragTo(glm::vec2 canvasPoint);
  void OnPointerDown();
  void Start();
  static void Bind(Binder<Slider>& b);

private:
  void Place() const;
  float value_ = 0;
};

class Scrollbar final : public Component {
  RL_COMPONENT(Scrollbar)
  [[nodiscard]] float value() const { return value_; } // 0 to 1
  void SetValue(float v);
  float size = 0.2f; // handle length as a fraction
  Ref<GameObject> handleRect;
  bool horizontal = true;
  bool interactable = true;
  std::function<void(float)> onValueChanged;
  /// Sets the value from a pointer at this canvas point (dragging).
  void DragTo(glm::vec2 canvasPoint);
  void OnPointerDown();
  void Start();
  static void Bind(Binder<Scrollbar>& b);

private:
  void Place() const;
  float value_ = 0;
};

/// Screen facts for layout.
class Screen {
public:
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
  /// safe area in window pixels (x, y from the bottom, width, height); the whole screen unless set
  [[nodiscard]] static glm::vec4 safeArea();
  /// The window reports its size here; a new size drops a simulated safe area.
  static void SetSize(int width, int height);
  /// Tests simulate a notch; an empty area goes back to the whole screen.
  static void SetSafeArea(const glm::vec4& area);
  /// 1280 x 720, whole-screen safe area
  static void Reset();
  static int sleepTimeout; // -1 = never, -2 = the system setting
};

/// Number texts the game shows: "N0" groups thousands and drops decimals (12,345), "F2" keeps two decimals.
/// A one-line text entry: a press focuses it, typed text and Backspace edit its Text, Return, Escape or a
/// press elsewhere ends the edit. The field's own Image brightens while it has focus.
class InputField final : public Component {
  RL_COMPONENT(InputField)
  Ref<Text> textComponent;      // the text being edited (the value is its text)
  int characterLimit = 16;      // in characters, not bytes
  bool clearOnFirstEdit = true; // a shown default ("DRIVER") goes at the first key
  std::function<void(const std::string&)> onEndEdit;
  [[nodiscard]] bool focused() const { return focused_; }
  void SetFocus(bool on);
  /// Some field has focus: keyboard shortcuts stay quiet.
  [[nodiscard]] static bool anyFocused();
  void OnPointerDown();
  void Update();
  void OnDisable();
  static void Bind(Binder<InputField>& b);

private:
  void Edit(std::string& text);
  bool focused_ = false;
  bool pressedThisFrame_ = false;
  bool edited_ = false;
  Color restColor_ = kWhite;
};

/// Halves round away from zero, as the game's number formats do; no negative zero.
std::string FormatN0(double v);
std::string FormatF2(double v);

} // namespace rl
