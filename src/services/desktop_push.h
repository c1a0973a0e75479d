#pragma once
// The desktop stand-in for the push SDK: it registers nothing anywhere and says so on the log.
#include <string>

#include "services/push_sdk.h"

class DesktopPush final : public push::PushSdk {
public:
  void Initialize(const std::string& applicationId) override;
  [[nodiscard]] const std::string& applicationId() const { return applicationId_; }
  [[nodiscard]] int initializations() const { return initializations_; }

private:
  std::string applicationId_;
  int initializations_ = 0;
};
