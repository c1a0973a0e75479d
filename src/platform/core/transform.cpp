/*
 * Keeps a tree of transforms in which only the local pose and scale are stored; world values are
 * worked out by walking up the parents on every call. World setters convert into the parent's
 * space and then go through the local setters, which call Touch. Parent and child links are plain
 * pointers, and SetParent changes both sides together.
 */
#include "platform/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/mathf.h"

namespace rl {

std::weak_ptr<LifeToken> Transform::lifeToken() const { return go_->lifeToken(); }

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // Renormalising stops rounding from repeated quaternion products building up into a rotation
  // that also stretches.
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  // Scale leaves the pose alone, so it does not count as a move (bodies keep their blended pose).
  localScale_ = s;
}
glm::vec3 Transform::localEulerAngles() const { return EulerDegrees(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(QuatFromEulerDegrees(d)); }

glm::mat4 Transform::localToWorldMatrix() const {
  // The product applies right to left: a point is scaled first, then rotated, then moved.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  local = glm::scale(local, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
// Needs a non-zero scale on every axis up the chain, as the matrix has no inverse otherwise.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const { return EulerDegrees(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(QuatFromEulerDegrees(d)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    Log("SetParent: an object cannot become a child of its own descendant; ignored.");
    return;
  }
  if (parent && &parent->gameObject().scene() != &go_->scene()) {
    Log("SetParent: parent belongs to another scene; ignored.");
    return;
  }
  // The world pose must be read before the links change, because both getters go through parent_.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // Converts through the new parent. Scale is not compensated, so the object's world size
    // changes under a parent of another scale.
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  // Without worldPositionStays no setter has run, yet the world pose may have changed.
  Touch();
  // A root has no parent to switch it off, so it counts as having an active one.
  go_->RefreshActive(parent_ ? parent_->go_->activeInHierarchy() : true);
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) {
    Log("GetChild: index " + std::to_string(i) + " out of range on '" + go_->name() + "'.");
    return nullptr;
  }
  return children_[static_cast<size_t>(i)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Skips empty parts, so "/a//b" finds the same as "a/b", and an empty path returns this
    // transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* c : cur->children_) {
      if (c->go_->name() == part) {
        next = c;
        // The first child of that name is taken for good: if it lacks the rest of the path, a
        // later namesake is not tried.
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the index is the final place: among four siblings, 3 or more
  // means last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

} // namespace rl
