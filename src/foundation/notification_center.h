#pragma once
// Publish/subscribe by message name: posting calls the handler of that name on each observer's object.
#include <any>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/game_object.h"

namespace rl {
class Scene;
}

class NotificationCenter final : public rl::Component {
  RL_COMPONENT(NotificationCenter)

  /// The record handed to each observer's handler.
  class Notification {
  public:
    Notification(rl::Component* aSender, std::string aName) : sender(aSender), name(std::move(aName)) {}
    Notification(rl::Component* aSender, std::string aName, std::map<std::string, std::any> aData)
        : sender(aSender), name(std::move(aName)), data(std::move(aData)), hasData(true) {}
    rl::Component* sender;
    std::string name;
    std::map<std::string, std::any> data;
    bool hasData = false;
  };

  /// The hub of `scene`, made on first use (and again once its object has gone); it dies with its scene.
  static NotificationCenter* DefaultCenter(rl::Scene& scene);
  /// The hub of the active scene.
  static NotificationCenter* DefaultCenter();

  void AddObserver(rl::Component* observer, const std::string& name);
  void AddObserver(rl::Component* observer, const std::string& name, rl::Component* sender);
  void RemoveObserver(rl::Component* observer, const std::string& name);
  void PostNotification(rl::Component* aSender, const std::string& aName);
  void PostNotification(rl::Component* aSender, const std::string& aName, std::map<std::string, std::any> aData);
  void PostNotification(const Notification& aNotification);

  /// name -> observers, in registration order
  std::unordered_map<std::string, std::vector<rl::Ref<rl::Component>>> notifications;
};
