#pragma once
// Registers the app with the push-notification SDK on first activation, once per process.
#include <memory>
#include <string>

#include "platform/class_field.h"
#include "platform/game_object.h"
#include "services/push_sdk.h"

class MyPushController final : public rl::Component {
  RL_COMPONENT(MyPushController)
  static inline rl::ClassField<bool> started{false};

  /// Wired by the scene's builder: the SDK and the build's application identifier (from the data).
  std::shared_ptr<push::PushSdk> sdk;
  std::string applicationId;

  void Start();
  static void Bind(rl::Binder<MyPushController>& b);
};
