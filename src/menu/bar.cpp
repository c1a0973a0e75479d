#include "menu/bar.h"

#include <algorithm>

#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"
#include "platform/time.h"

void bar::Start() { MainMenuScript = scene().Find(names::MainCamera); }

void bar::LateUpdate() {
  auto* image = GetComponent<rl::Image>();
  if (!image) return;
  // Stepped toward 1 and clamped there, so the bar always arrives at its end.
  image->fillAmount = std::min(1.0f, image->fillAmount + 0.2f * rl::Time::deltaTime());
  if (image->fillAmount < 1) return;
  if (rl::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
  loadingRun = false;
  if (auto* menu = MainMenuScript ? MainMenuScript->GetComponent<Mainmenu>() : nullptr) {
    safe::SetActive(menu->mainMenuPanel, true);
  }
}

// The menu hides the launch overlay early while the registration panel is up; the bar then never fills,
// and the garage would ignore drags for the rest of the process. A bar that stops stops gating.
void bar::OnDisable() { loadingRun = false; }

void bar::Bind(rl::Binder<bar>& b) {
  b.field("MainMenuScript", &bar::MainMenuScript, rl::Null::Allowed).classField("loadingRun", &bar::loadingRun);
}
