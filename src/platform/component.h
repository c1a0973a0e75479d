#pragma once
// Base of every component. A component overrides nothing: the engine finds its run points by name when the
// type is first used (Awake, Start, OnEnable, OnDisable, OnDestroy, FixedUpdate, Update, LateUpdate,
// OnTriggerEnter/Stay/Exit(Collider&), OnCollisionEnter/Exit(const Collision&), OnPointerEnter/Exit/Down/Up/Click()).
// Run points must be public and return void; a member named like a run point with another signature does
// not compile. Types name themselves with RL_COMPONENT and may add a static Bind(Binder<T>&) that registers
// their fields (values, references and lists of them) and handlers by name.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/coroutine.h"
#include "platform/ref.h"
#include "platform/type_info.h"

namespace rl {

class GameObject;
class Transform;
class Scene;

class Component {
public:
  virtual ~Component() = default;

  [[nodiscard]] GameObject& gameObject() const { return *go_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] Scene& scene() const;
  [[nodiscard]] const TypeInfo& type() const { return *type_; }

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// enabled, its object active in the hierarchy, and created
  [[nodiscard]] bool isActiveAndEnabled() const { return live_; }

  template <class T>
  [[nodiscard]] T* GetComponent() const;

  CoroutineHandle StartCoroutine(Task task);
  void StopCoroutine(CoroutineHandle& handle);
  void StopAllCoroutines();

  /// Calls the handler `method` of this component after `delay` seconds of scaled time.
  void Invoke(std::string_view method, float delay);
  /// Calls `method` after `delay`, then every `rate` seconds of scaled time.
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  [[nodiscard]] bool IsInvoking(std::string_view method) const;

  [[nodiscard]] std::weak_ptr<LifeToken> lifeToken() const { return life_; }

protected:
  Component() = default;
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;

private:
  friend class GameObject;
  friend class Scene;
  void RefreshLive();

  GameObject* go_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
  int32_t slot_[3] = {-1, -1, -1};
};

} // namespace rl
