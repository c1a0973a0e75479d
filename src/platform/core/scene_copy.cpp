// Scene: copies of objects with their children and components (Instantiate).
#include "platform/log.h"
#include "platform/scene.h"

namespace rl {

// Copies depth first and notes every source object, transform and component with its copy in map.
// Instantiate uses those pairs afterwards to redirect references.
GameObject& Scene::CloneTree(const GameObject& src, Transform* parent, CopyMap& map, std::vector<GameObject*>& order) {
  GameObject& dst = CreateObject(src.name(), parent);
  map[&src] = &dst;
  map[&src.transform()] = &dst.transform();
  order.push_back(&dst);
  dst.tag_ = src.tag_;
  dst.layer_ = src.layer_;
  const Transform& st = src.transform();
  dst.transform_.localPosition_ = st.localPosition();
  dst.transform_.localRotation_ = st.localRotation();
  dst.transform_.localScale_ = st.localScale();
  // Both flags are written directly, not through SetActive, so no handler runs on a half-built
  // copy. The second follows the same rule as RefreshActive.
  dst.activeSelf_ = src.activeSelf_;
  dst.activeInHierarchy_ = src.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  for (const auto& c : src.components_) {
    if (!c->type().clone) {
      LogOnce(std::string("clone:") + std::string(c->type().name),
              "Instantiate: component '" + std::string(c->type().name) + "' cannot be copied; left out.");
      continue;
    }
    Component& copy = dst.Attach(std::unique_ptr<Component>(c->type().clone(*c)), c->type());
    map[static_cast<const Component*>(c.get())] = &copy;
  }
  for (const Transform* child : st.children()) CloneTree(child->gameObject(), &dst.transform(), map, order);
  return dst;
}

namespace {

// Fields read and set through functions have no repoint of their own: they are re-pointed through the
// objects they name.
void RepointThroughObject(Component& c, const FieldInfo& f, const CopyMap& map) {
  // Checked before std::get, which throws if the value holds another type.
  if (f.kind != FieldKind::Object) return;
  auto* target = std::get<GameObject*>(f.get(c));
  auto hit = map.find(target);
  // Targets outside the copied tree are not in the map, so those fields go on naming the original
  // target.
  if (target && hit != map.end()) f.set(c, static_cast<GameObject*>(hit->second));
}

} // namespace

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

GameObject& Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  // Restored later instead of set to true: in a scene still being built, copies stay asleep until
  // Awaken.
  const bool wasAwake = awake_;
  awake_ = false; // the copy wakes only once it is whole and its references point at itself
  CopyMap map;
  std::vector<GameObject*> order; // parents before children, as copied
  GameObject& root = CloneTree(original, parent, map, order);
  root.SetName(original.name() + "(Clone)");
  // Replaces the root's copied local position and rotation; its local scale and the children's
  // local values stay as copied.
  root.transform().SetPositionAndRotation(position, rotation);
  // Needs the complete map, since a field on a parent may refer to a child that was copied after
  // it.
  for (GameObject* o : order) {
    for (auto& c : o->components_) {
      for (const FieldInfo& f : c->type().fields()) {
        if (f.repoint)
          f.repoint(*c, map);
        else
          RepointThroughObject(*c, f, map);
      }
    }
  }
  awake_ = wasAwake;
  if (awake_) {
    for (GameObject* o : order) {
      // By index, because a handler woken here may attach further components to the same object.
      for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->RefreshLive();
    }
  }
  return root;
}

} // namespace rl
