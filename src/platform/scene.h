#pragma once
// A scene owns its objects, its timed sequences and delayed calls, and its per-scene systems (physics, ...).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/game_object.h"

namespace rl {

class Scene;

/// A per-scene service with hooks into the frame; the physics world is one.
class SceneSystem {
public:
  virtual ~SceneSystem() = default;
  /// at the start of each fixed step, before components' FixedUpdate
  virtual void BeforeFixedStep() {}
  /// after every component's FixedUpdate, once per fixed step
  virtual void FixedStep() {}
  /// after the frame's fixed steps; alpha is the leftover fraction of a step
  virtual void AfterFixedSteps(float alpha) {}
  /// after LateUpdate, before rendering
  virtual void BeforeRender() {}
};

class Scene {
public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Copies `original` with its children and components. Registered references (fields and lists of
  /// objects, transforms and components) that lead into the copied tree are pointed at the copies.
  GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  /// Removes the object (and its children) at the end of the frame, or `delay` scaled seconds later.
  void Destroy(GameObject& object, float delay = 0);
  /// Removes one component at the end of the frame.
  void Destroy(Component& component);
  /// Keeps a root object alive when the next scene replaces this one.
  void DontDestroyOnLoad(GameObject& object);

  /// First active object with this name, in creation order.
  [[nodiscard]] GameObject* Find(std::string_view name) const;
  [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
  [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  /// Object at a path of names from a root ("Canvas/GasTankPanel"); inactive objects included.
  [[nodiscard]] GameObject* FindPath(std::string_view path) const;
  [[nodiscard]] std::vector<GameObject*> roots() const;
  [[nodiscard]] size_t objectCount() const { return objects_.size(); }
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;

  /// The scene's system of type S, made on first use.
  template <class S>
  S& system();
  template <class S>
  [[nodiscard]] S* findSystem() const;

  // Frame phases, called by the engine in this order.
  void Awaken();
  void FixedStep();
  void AfterFixedSteps(float alpha);
  void Update();
  void RunSequences();
  void LateUpdate();
  void BeforeRender();
  void EndOfFrame();
  [[nodiscard]] bool awake() const { return awake_; }

  // Timed sequences and delayed calls (through Component).
  CoroutineHandle StartCoroutine(Component& owner, Task task);
  void StopCoroutine(CoroutineHandle handle);
  void StopCoroutines(const Component& owner);
  [[nodiscard]] bool IsRunning(CoroutineHandle handle) const;
  void Invoke(Component& owner, std::string_view method, float delay, float rate);
  void CancelInvoke(const Component& owner, std::string_view method, bool all);
  [[nodiscard]] bool IsInvoking(const Component& owner, std::string_view method) const;

  /// The wiring check: one line per component type and field whose registered object reference (or an
  /// element of a list of them) is null and not marked Null::Allowed, in creation order. The engine logs
  /// these once a scene's builder has run.
  [[nodiscard]] std::vector<std::string> UnsetReferences() const;

  /// Hands the objects kept across loads, with their sequences and delayed calls, to the next scene.
  void MoveKeptObjectsTo(Scene& next);

private:
  friend class GameObject;
  friend class Component;
  struct Routine {
    Component* owner;
    Task::Handle h;
    uint64_t id;
    double deadline = 0;
    int64_t frame = 0;
    bool running = false;
    bool cancelled = false;
  };
  struct Invocation {
    Component* owner;
    std::string method;
    double at;
    float rate;
    bool cancelled = false;
  };
  enum class Phase : uint8_t { FixedUpdate, Update, LateUpdate, Count };

  void Track(Component& c);
  void Retrack(Component& c);
  void Untrack(Component& c);
  void QueueStart(Component& c);
  void RunPendingStarts();
  void RunPhase(Phase p);
  void Resume(Routine& r);
  void ArmWait(Routine& r);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  GameObject& CloneTree(const GameObject& src, Transform* parent, CopyMap& map, std::vector<GameObject*>& order);
  void Compact();

  std::string name_;
  int buildIndex_;
  bool awake_ = false;
  bool inTeardown_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> phases_[static_cast<int>(Phase::Count)];
  std::vector<Component*> pendingStart_;
  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<Invocation> invocations_;
  std::vector<std::pair<Ref<GameObject>, double>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  bool needsCompact_ = false;
  uint64_t nextRoutineId_ = 1;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
};

template <class S>
S& Scene::system() {
  auto it = systemIndex_.find(typeid(S));
  if (it != systemIndex_.end()) return *static_cast<S*>(it->second);
  auto owned = std::make_unique<S>(*this);
  S* raw = owned.get();
  systems_.push_back(std::move(owned));
  systemIndex_.emplace(typeid(S), raw);
  return *raw;
}

template <class S>
S* Scene::findSystem() const {
  auto it = systemIndex_.find(typeid(S));
  return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& o : objects_) {
    if (!o || o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
    for (T* c : o->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (!o || o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
    if (T* c = o->GetComponent<T>()) return c;
  }
  return nullptr;
}

} // namespace rl
