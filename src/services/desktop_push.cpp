/*
 * Keeps the latest application identifier and counts the calls, so both can be read back.
 */
#include "services/desktop_push.h"

#include "platform/log.h"

void DesktopPush::Initialize(const std::string& applicationId) {
  applicationId_ = applicationId;
  ++initializations_;
  rl::Log("Push: initialised for application " + applicationId + " (local stand-in; nothing is sent)");
}
