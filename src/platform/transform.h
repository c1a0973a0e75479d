#pragma once
// Position, rotation and scale of a scene object, with its parent and ordered children.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/ref.h"

namespace rl {

class GameObject;

class Transform {
public:
  explicit Transform(GameObject& owner) : go_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return *go_; }

  [[nodiscard]] const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  [[nodiscard]] const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  [[nodiscard]] const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  /// degrees, each in [0, 360)
  [[nodiscard]] glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  [[nodiscard]] glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  [[nodiscard]] glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  /// degrees, each in [0, 360)
  [[nodiscard]] glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  /// unit axes of this transform in world space
  [[nodiscard]] glm::vec3 right() const;
  [[nodiscard]] glm::vec3 up() const;
  [[nodiscard]] glm::vec3 forward() const;

  [[nodiscard]] glm::mat4 localToWorldMatrix() const;
  [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  [[nodiscard]] Transform* parent() const { return parent_; }
  /// Re-parents; keeps the world pose when worldPositionStays, else the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  /// null (and a log line) when i is out of range
  [[nodiscard]] Transform* GetChild(int i) const;
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  /// Finds a descendant by a path of names ("bas/Gems"), inactive objects included.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] int siblingIndex() const;
  void SetSiblingIndex(int index);
  [[nodiscard]] bool IsChildOf(const Transform& other) const;

  /// Grows whenever this transform's local position, rotation or parent changes (physics uses it to notice
  /// code moves; scale is left out).
  [[nodiscard]] uint64_t version() const { return version_; }
  [[nodiscard]] std::weak_ptr<LifeToken> lifeToken() const;

private:
  friend class GameObject;
  friend class Scene;
  void Touch() { ++version_; }

  GameObject* go_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_ = glm::identity<glm::quat>();
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
};

} // namespace rl
