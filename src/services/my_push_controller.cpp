/*
 * Hands the application identifier to the SDK once; without an SDK `started` stays unset.
 */
#include "services/my_push_controller.h"

void MyPushController::Start() {
  if (started || !sdk) return;
  started = true;
  sdk->Initialize(applicationId);
}

void MyPushController::Bind(rl::Binder<MyPushController>& b) {
  b.field("applicationId", &MyPushController::applicationId);
}
