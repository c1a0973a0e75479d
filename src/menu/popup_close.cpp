/*
 * Counts unscaled time, so the pop-up also expires while game time is stopped.
 */
#include "menu/popup_close.h"

#include "platform/scene.h"
#include "platform/time.h"

void PopupClose::Update() {
  shown_ += rl::Time::unscaledDeltaTime();
  if (shown_ >= lifetime) Close();
}

void PopupClose::Close() {
  // Timer and button can both get here; the object is destroyed once.
  if (!gameObject().destroyPending()) scene().Destroy(gameObject());
}

void PopupClose::Bind(rl::Binder<PopupClose>& b) {
  b.field("lifetime", &PopupClose::lifetime).handler("Close", &PopupClose::Close);
}
