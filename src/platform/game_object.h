/*
 * Keeps a scene object's state, owns its components and answers lookups by component type. Lookups
 * compare registered type records first and fall back to dynamic_cast where T can have subclasses;
 * the hierarchy searches repeat this along the transform's parent or child links. The templates
 * are defined below the class because they need GameObject complete.
 */
#pragma once
// A scene object: name, tag, layer, activation, transform and components. Objects are made by a Scene.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace rl {

class Scene;

// Neither copied nor moved, so its address stays the same for life; components reach their object
// through a plain pointer.
class GameObject {
public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// 0 to 31
  [[nodiscard]] int layer() const { return layer_; }
  void SetLayer(int layer);

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  // A stored flag, not a walk up the parents: the child searches below rely on it being current.
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Scene& scene() const { return *scene_; }
  /// Set once Destroy has been asked for; the object is removed at the end of the frame.
  [[nodiscard]] bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  [[nodiscard]] T* GetComponent() const;
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const;
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const;
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// The first component whose registered type name is `typeName`.
  [[nodiscard]] Component* GetComponentByTypeName(std::string_view typeName) const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the handler `method` on every component of this object that has one; others are passed over.
  void SendMessage(std::string_view method, const MessageArg& arg = {});
  void DispatchPointer(PointerEvent e);
  void DispatchTrigger(TriggerEvent e, Collider& other);
  void DispatchCollision(CollisionEvent e, const Collision& c);

  /// Path of names from the scene root ("Canvas/GasTankPanel").
  [[nodiscard]] std::string path() const;
  // The object's own share of the token goes when the object is destroyed, so a holder can test
  // the weak pointer before using a raw pointer to the object.
  [[nodiscard]] std::weak_ptr<LifeToken> lifeToken() const { return life_; }

private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> c, const TypeInfo& type);
  void RefreshActive(bool parentActive);
  template <class T>
  static T* Cast(Component* c);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool keepOnLoad_ = false;
  Transform transform_;
  // Members are destroyed in reverse order: the life token's share first, then the components,
  // then the transform, so a component's destructor can still read the transform.
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// Needs a non-null component. Types are compared by the address of their TypeInfo, which needs one
// record per type. If T is final a mismatch settles the matter, as nothing can derive from it;
// otherwise dynamic_cast also accepts subclasses.
template <class T>
T* GameObject::Cast(Component* c) {
  if (&c->type() == &TypeOf<T>()) return static_cast<T*>(c);
  if constexpr (std::is_final_v<T>) {
    return nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

// Ownership passes to Attach; the cast back to T relies on Attach returning the component it was
// given.
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from rl::Component");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>()));
}

// An exact match wins over a subclass attached earlier: with a subclass of T first and a plain T
// second, this returns the second, while GetComponents lists the subclass first. Returns null when
// neither pass finds one.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (&c->type() == &TypeOf<T>()) return static_cast<T*>(c.get());
  }
  if constexpr (!std::is_final_v<T>) {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (T* t = Cast<T>(c.get())) out.push_back(t);
  }
  return out;
}

// Starts at this object itself, so its own component wins over an ancestor's. Active state is not
// looked at.
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  }
  return nullptr;
}

// Depth first: this object, then the first child's whole subtree before the second child. Unless
// inactive ones are asked for, an inactive object ends the search of its entire branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* c = GetComponent<T>()) return c;
  for (Transform* child : transform_.children()) {
    if (T* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  // Same order and same cut as GetComponentInChildren. Each level fills its own vector and the
  // parent copies it, so deep trees cost repeated copying.
  for (T* c : GetComponents<T>()) out.push_back(c);
  for (Transform* child : transform_.children()) {
    for (T* c : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  }
  return out;
}

// Defined here because it needs GameObject complete. It follows go_ unchecked, and AddComponent
// constructs a component before Attach receives it, so a component's constructor is too early to
// call this.
template <class T>
T* Component::GetComponent() const {
  return go_->GetComponent<T>();
}

} // namespace rl

#include "platform/binder.h"
