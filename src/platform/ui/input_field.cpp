/*
 * Runs single-line text entry: a press gives the field focus, and Update then applies each frame's
 * typed text and Backspace to the linked Text. SetFocus is the one place focus changes, so the
 * shared count of focused fields, the highlight and the end-of-edit callback stay in step. Lengths
 * and deletions work on whole UTF-8 characters, not bytes.
 */
#include <algorithm>

#include "platform/class_field.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace rl {
namespace {

ClassField<int> g_focusedFields{0};

/// Characters in UTF-8 text (continuation bytes not counted).
int Characters(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Pops continuation bytes until the lead byte has gone too: for "é" (C3 A9) both bytes are
// removed. Empty text is left alone.
void DropLastCharacter(std::string& s) {
  while (!s.empty()) {
    const char c = s.back();
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

} // namespace

bool InputField::anyFocused() { return g_focusedFields > 0; }

void InputField::SetFocus(bool on) {
  // Repeated calls must do nothing, or the shared count would drift and restColor_ would be
  // overwritten with the brightened colour.
  if (on == focused_) return;
  focused_ = on;
  g_focusedFields += on ? 1 : -1;
  if (Image* image = gameObject().GetComponent<Image>()) {
    if (on) {
      restColor_ = image->color;
      image->color = {std::min(1.0f, restColor_.r + 0.25f), std::min(1.0f, restColor_.g + 0.25f),
                      std::min(1.0f, restColor_.b + 0.25f), std::max(restColor_.a, 0.6f)};
    } else {
      image->color = restColor_;
    }
  }
  // Reached on every loss of focus, including Escape and disabling the field, so the callback
  // receives the current text in those cases as well.
  if (!on && onEndEdit && textComponent) onEndEdit(textComponent->text());
}

void InputField::OnPointerDown() {
  // Lets Update tell a press on this field from one elsewhere, which would end the edit.
  pressedThisFrame_ = true;
  SetFocus(true);
}

void InputField::OnDisable() { SetFocus(false); }

void InputField::Update() {
  const bool pressedHere = pressedThisFrame_;
  pressedThisFrame_ = false;
  if (!focused_) return;
  if (Input::GetMouseButtonDown(0) && !pressedHere) {
    SetFocus(false);
    return;
  }
  // Checked before editing, so text typed in the same frame as Return or Escape is not added.
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) {
    SetFocus(false);
    return;
  }
  if (!textComponent) return;
  std::string text = textComponent->text();
  Edit(text);
  textComponent->SetText(std::move(text));
}

void InputField::Edit(std::string& text) {
  const bool typing = !Input::textTyped().empty() || Input::GetKeyDown(Key::Backspace);
  // A first Backspace therefore clears the whole default, and the deletion below finds nothing
  // left to remove.
  if (typing && clearOnFirstEdit && !edited_) text.clear();
  if (typing) edited_ = true;
  if (Input::GetKeyDown(Key::Backspace)) DropLastCharacter(text);
  const std::string& typed = Input::textTyped();
  for (size_t i = 0; i < typed.size();) {
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(typed[i]);
    // The lead byte gives the sequence length: C3 means two bytes, E2 three, F0 four.
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    if (lead < 0x20 || lead == 0x7F) { // control characters stay out of a name
      i += n;
      continue;
    }
    // At the limit the rest of this frame's input is dropped.
    if (Characters(text) >= characterLimit) break;
    text.append(typed, i, n);
    i += n;
  }
}

void InputField::Bind(Binder<InputField>& b) {
  b.field("textComponent", &InputField::textComponent)
      .field("characterLimit", &InputField::characterLimit)
      .field("clearOnFirstEdit", &InputField::clearOnFirstEdit)
      .property<bool>(
          "focused", +[](const InputField& f) { return f.focused(); },
          +[](InputField& f, const bool& v) { f.SetFocus(v); });
}

} // namespace rl
