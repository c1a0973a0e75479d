#pragma once
// Small fixture scenes for the physics tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace rl::test {

/// Records trigger and collision events by kind and the other object's name.
class EventLog final : public Component {
  RL_COMPONENT(EventLog)
  std::vector<std::string> events; // "enter:Ball", "stay:Ball", "exit:Ball", "hit:Ground", "part:Ground"
  std::vector<Collision> hits;
  std::function<void(EventLog&, const std::string& kind, GameObject& other)> react;

  void OnTriggerEnter(Collider& c) { Note("enter", c.gameObject()); }
  void OnTriggerStay(Collider& c) { Note("stay", c.gameObject()); }
  void OnTriggerExit(Collider& c) { Note("exit", c.gameObject()); }
  void OnCollisionEnter(const Collision& c) {
    hits.push_back(c);
    Note("hit", *c.gameObject);
  }
  void OnCollisionExit(const Collision& c) { Note("part", *c.gameObject); }

  [[nodiscard]] int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }

private:
  void Note(const std::string& kind, GameObject& other) {
    events.push_back(kind + ":" + other.name());
    if (react) react(*this, kind, other);
  }
};

class PhysicsScene : public ::testing::Test {
protected:
  void SetUp() override {
    LogCapture::SetEcho(false);
    LogCapture::Take();
    scene = &engine.NewEmptyScene();
  }

  /// A static box whose top face is at y = top.
  GameObject& Ground(float top = 0, float width = 40) {
    GameObject& g = scene->CreateObject("Ground");
    g.transform().SetPosition({0, top - 0.5f, 0});
    g.AddComponent<BoxCollider>().SetSize({width, 1});
    return g;
  }
  GameObject& DynamicBox(const std::string& name, glm::vec2 pos, glm::vec2 size = {1, 1}, float mass = 1) {
    GameObject& o = scene->CreateObject(name);
    o.transform().SetPosition({pos, 0});
    o.AddComponent<BoxCollider>().SetSize(size);
    o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
  }
  GameObject& Ball(const std::string& name, glm::vec2 pos, float radius = 0.5f, float mass = 1) {
    GameObject& o = scene->CreateObject(name);
    o.transform().SetPosition({pos, 0});
    o.AddComponent<CircleCollider>().SetRadius(radius);
    o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
  static Rigidbody& Body(GameObject& o) { return *o.GetComponent<Rigidbody>(); }

  Engine engine;
  Scene* scene = nullptr;
};

} // namespace rl::test
