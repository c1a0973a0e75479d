/*
 * Delivers named messages to components that registered for them, through one hub per scene that
 * is created on first request. Registration keeps a list of references under each name; posting
 * looks up that list, sends the message to the game object of each observer still alive, and
 * afterwards drops the references that have died.
 */
#include "foundation/notification_center.h"

#include <algorithm>

#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

/// Where a scene keeps its hub: a scene system, so the hub is found without a search and goes with its scene.
class HubSlot final : public rl::SceneSystem {
public:
  explicit HubSlot(rl::Scene&) {}
  rl::Ref<NotificationCenter> hub;
};

} // namespace

NotificationCenter* NotificationCenter::DefaultCenter(rl::Scene& scene) {
  HubSlot& slot = scene.system<HubSlot>();
  // The reference also reads as empty once the hub's object is destroyed. The replacement starts
  // with no observers, so earlier registrations are lost.
  if (!slot.hub) {
    rl::GameObject& go = scene.CreateObject(names::DefaultNotificationCenter);
    slot.hub.reset(&go.AddComponent<NotificationCenter>());
  }
  return slot.hub.get();
}

NotificationCenter* NotificationCenter::DefaultCenter() { return DefaultCenter(rl::SceneManager::GetActiveScene()); }

void NotificationCenter::AddObserver(rl::Component* observer, const std::string& name) {
  AddObserver(observer, name, nullptr);
}

// The sender argument is ignored: an observer receives the message whoever posts it.
void NotificationCenter::AddObserver(rl::Component* observer, const std::string& name, rl::Component*) {
  if (name.empty()) {
    rl::Log("Null name specified for notification in AddObserver.");
    return;
  }
  auto& list = notifications[name];
  // Registering the same component twice under one name keeps one entry, so a post reaches it
  // once.
  const bool known = std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == observer; });
  if (!known) list.emplace_back(observer);
}

void NotificationCenter::RemoveObserver(rl::Component* observer, const std::string& name) {
  auto it = notifications.find(name);
  if (it == notifications.end()) return;
  auto& list = it->second;
  std::erase_if(list, [&](const auto& r) { return r.get() == observer; });
  if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(rl::Component* aSender, const std::string& aName) {
  PostNotification(Notification(aSender, aName));
}

void NotificationCenter::PostNotification(rl::Component* aSender, const std::string& aName,
                                          std::map<std::string, std::any> aData) {
  PostNotification(Notification(aSender, aName, std::move(aData)));
}

void NotificationCenter::PostNotification(const Notification& n) {
  if (n.name.empty()) {
    rl::Log("Null name sent to PostNotification.");
    return;
  }
  auto it = notifications.find(n.name);
  if (it == notifications.end()) {
    rl::Log("Notify list not found in PostNotification: " + n.name);
    return;
  }
  // Walk a copy: a handler may register more observers of other names.
  const std::vector<rl::Ref<rl::Component>> observers = it->second;
  bool anyGone = false;
  // Because of the copy, an observer removed by an earlier handler during this post still gets the
  // message.
  for (const auto& ref : observers) {
    // Tested at each step, since an earlier handler may have destroyed this observer.
    if (rl::Component* c = ref.get())
      c->gameObject().SendMessage(n.name, rl::MakeRecord(n));
    else
      anyGone = true;
  }
  if (!anyGone) return;
  // Looked up afresh because a handler may have erased this name's entry, leaving the old iterator
  // invalid.
  auto again = notifications.find(n.name);
  if (again != notifications.end()) std::erase_if(again->second, [](const auto& r) { return !r; });
}
