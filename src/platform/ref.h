#pragma once
// A non-owning reference that notices when its target has been destroyed.
#include <memory>

namespace rl {

struct LifeToken {};

/// Ref<T> for GameObject, Transform or any component: get() is null once the target is gone.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(T* target) { reset(target); } // NOLINT: implicit on purpose, reads like a pointer
  void reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? target->lifeToken() : std::weak_ptr<LifeToken>{};
  }
  [[nodiscard]] T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> life_;
};

} // namespace rl
