#pragma once
// What the game needs from a push-notification SDK: one initialisation with the application identifier.
#include <string>

namespace push {

class PushSdk {
public:
  virtual ~PushSdk() = default;
  virtual void Initialize(const std::string& applicationId) = 0;
};

} // namespace push
