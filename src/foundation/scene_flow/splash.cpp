/*
 * Adds up frame time to move the slider and, past the threshold, requests the menu.
 */
#include "foundation/scene_flow/splash.h"

#include "foundation/scene_names.h"
#include "platform/time.h"

void Splash::Update() {
  timer += rl::Time::deltaTime();
  if (rl::Slider* s = slide.get()) s->SetValue(timer * (1 / TOTAL_TIME));
  if (timer <= kMenuAt) return;
  // count is zero only in the first frame past the threshold, so the load is requested once.
  if (count == 0) LoadMainMenu();
  ++count;
}

void Splash::LoadMainMenu() {
  operation_ = rl::SceneManager::LoadSceneAsync(scenes::MainMenu);
  operation_->allowSceneActivation = true;
}

void Splash::Bind(rl::Binder<Splash>& b) {
  b.field("slide", &Splash::slide).field("timer", &Splash::timer).field("count", &Splash::count);
}
