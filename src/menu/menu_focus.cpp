/*
 * Each frame Update merges keys, stick and D-pad into at most one step, then handles press and
 * back. Move and Press both work from focused_, and Move ranks what Candidates returns, so hidden
 * modals and disabled buttons are judged afresh on every step. Focus is the one place that changes
 * focused_, because it must also put back the old button's outline.
 */
#include "menu/menu_focus.h"

#include <cmath>
#include <limits>

#include "platform/input.h"
#include "platform/scene.h"

namespace {

glm::vec2 Centre(const rl::Button& b) {
  const auto* r = b.gameObject().GetComponent<rl::RectTransform>();
  if (!r) return glm::vec2(0.0f);
  const glm::vec4 rect = r->rect();
  return {rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f};
}

bool Below(const rl::GameObject& o, const rl::GameObject& root) { return o.transform().IsChildOf(root.transform()); }

/// One step of the stick: -1, 0 or 1 once it passes half way, repeated only after it comes back.
int StickStep(float value, float& held) {
  // The last direction is kept in held, so a stick resting at 0.8 steps once. A flip from 0.8 to
  // -0.8 steps again, since -1 differs from the held 1.
  const int now = value > 0.5f ? 1 : value < -0.5f ? -1 : 0;
  const int step = now != 0 && now != static_cast<int>(held) ? now : 0;
  held = static_cast<float>(now);
  return step;
}

} // namespace

std::vector<rl::Button*> MenuFocus::Candidates() const {
  const rl::GameObject* modal = nullptr;
  for (rl::GameObject* m : modals) {
    if (m && m->activeInHierarchy()) {
      modal = m;
      break;
    }
  }
  std::vector<rl::Button*> out;
  for (rl::Button* b : scene().FindObjectsOfType<rl::Button>()) {
    // Buttons without a RectTransform are left out because Centre would put them at the origin and
    // distort the distances.
    if (!b->IsInteractable() || !b->gameObject().GetComponent<rl::RectTransform>()) continue;
    if (modal && !Below(b->gameObject(), *modal)) continue;
    out.push_back(b);
  }
  return out;
}

void MenuFocus::Focus(rl::Button* b) {
  // The old outline goes back before the new one is saved. Otherwise focusing the same button
  // twice would save the highlight as its normal look.
  if (rl::Button* old = focused_.get()) {
    if (auto* img = old->gameObject().GetComponent<rl::Image>()) {
      img->outlineColor = savedOutline_;
      img->outlineWidth = savedWidth_;
    }
  }
  focused_.reset(b);
  if (!b) return;
  if (auto* img = b->gameObject().GetComponent<rl::Image>()) {
    savedOutline_ = img->outlineColor;
    savedWidth_ = img->outlineWidth;
    img->outlineColor = focusColor;
    img->outlineWidth = 5;
  }
}

void MenuFocus::Move(int dx, int dy) {
  const std::vector<rl::Button*> all = Candidates();
  if (all.empty()) return Focus(nullptr);
  rl::Button* from = focused_.get();
  if (!from || !from->IsInteractable()) return Focus(all.front());
  const glm::vec2 at = Centre(*from);
  // dx and dy must not both be 0, as a zero vector cannot be normalized.
  const glm::vec2 dir = glm::normalize(glm::vec2(dx, dy));
  rl::Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (rl::Button* b : all) {
    if (b == from) continue;
    const glm::vec2 d = Centre(*b) - at;
    const float along = glm::dot(d, dir);
    // Skips buttons behind or level with the current one. If none lies ahead, the focus stays put.
    if (along <= 1) continue;
    // Straight ahead beats off to the side: sideways distance counts double.
    const float score = along + 2 * std::abs(d.x * dir.y - d.y * dir.x);
    // A button 100 ahead and 60 aside scores 220 and loses to one 200 straight ahead.
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (best) Focus(best);
}

void MenuFocus::Press() {
  rl::Button* b = focused_.get();
  // The direction is irrelevant here: without a usable focus, Move takes the first candidate.
  if (!b || !b->IsInteractable()) return Move(0, -1);
  b->Click();
}

void MenuFocus::Back() {
  for (rl::GameObject* o : backButtons) {
    rl::Button* b = o ? o->GetComponent<rl::Button>() : nullptr;
    if (b && b->IsInteractable()) {
      b->Click();
      return;
    }
  }
}

void MenuFocus::Update() {
  using rl::Input;
  using rl::Key;
  if (Input::GetMouseButtonDown(0)) Focus(nullptr);
  if (rl::InputField::anyFocused()) return; // the keys are the text field's while it has focus
  int dx = (Input::GetKeyDown(Key::Right) ? 1 : 0) - (Input::GetKeyDown(Key::Left) ? 1 : 0);
  int dy = (Input::GetKeyDown(Key::Up) ? 1 : 0) - (Input::GetKeyDown(Key::Down) ? 1 : 0);
  if (Input::controllerConnected()) {
    dx += StickStep(Input::GetPadAxis(rl::PadAxis::LeftX), stickHeld_.x);
    dy += StickStep(Input::GetPadAxis(rl::PadAxis::LeftY), stickHeld_.y); // up is positive
    using rl::PadButton;
    dx += (Input::GetPadButtonDown(PadButton::DPadRight) ? 1 : 0) -
          (Input::GetPadButtonDown(PadButton::DPadLeft) ? 1 : 0);
    dy += (Input::GetPadButtonDown(PadButton::DPadUp) ? 1 : 0) - (Input::GetPadButtonDown(PadButton::DPadDown) ? 1 : 0);
  }
  // Sources can add up, so right key plus stick gives dx 2, cut to 1. Horizontal wins over
  // vertical on a diagonal.
  if (dx != 0 || dy != 0) Move(dx > 0 ? 1 : dx < 0 ? -1 : 0, dx != 0 ? 0 : (dy > 0 ? 1 : -1));
  if (Input::GetKeyDown(Key::Return) || Input::GetPadButtonDown(rl::PadButton::A)) Press();
  if (Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(rl::PadButton::B)) Back();
}

void MenuFocus::Bind(rl::Binder<MenuFocus>& b) {
  b.field("modals", &MenuFocus::modals, rl::Null::Allowed)
      .field("backButtons", &MenuFocus::backButtons, rl::Null::Allowed)
      .handler("Press", &MenuFocus::Press)
      .handler("Back", &MenuFocus::Back);
}
