// The rag-doll: a torso body with a head, two-part arms and two-part legs hinged to it. Each limb's origin
// is its joint, and its shape runs along its local +x, so one table gives the seated pose.
#include "content/vehicles/ragdoll.h"

#include "foundation/scene_names.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

constexpr float kScale = 1.25f; // as the seated driver is drawn
constexpr int kOrder = 15;

struct Limb {
  const char* name;
  int parent;          // index into the table, -1 the torso
  glm::vec2 at;        // joint, in the parent's frame (torso: adam2's frame)
  float degrees;       // seated direction, relative to the parent
  float length, width; // metres, before the scale
  float lower, upper;  // joint limits about the seated pose, degrees
  float mass;          // kg
  bool far;
};

// Hip at the origin, torso up to the neck at 0.6; arms reach forward to the wheel, legs forward and down.
constexpr Limb kLimbs[] = {
    {"head", -1, {-0.02f, 0.6f}, 90, 0.3f, 0.3f, -40, 35, 4, false},
    {"arm_upper_near", -1, {0.0f, 0.48f}, -40, 0.27f, 0.1f, -110, 110, 1.8f, false},
    {"arm_lower_near", 1, {0.27f, 0}, 25, 0.25f, 0.09f, -10, 130, 1.4f, false},
    {"arm_upper_far", -1, {0.0f, 0.48f}, -30, 0.27f, 0.1f, -110, 110, 1.8f, true},
    {"arm_lower_far", 3, {0.27f, 0}, 20, 0.25f, 0.09f, -10, 130, 1.4f, true},
    {"leg_upper_near", -1, {0.02f, 0.04f}, 0, 0.4f, 0.15f, -100, 60, 5, false},
    {"leg_lower_near", 5, {0.4f, 0}, -80, 0.38f, 0.12f, -60, 80, 3.5f, false},
    {"leg_upper_far", -1, {0.02f, 0.04f}, 5, 0.4f, 0.15f, -100, 60, 5, true},
    {"leg_lower_far", 7, {0.4f, 0}, -80, 0.38f, 0.12f, -60, 80, 3.5f, true},
};
static_assert(std::size(kLimbs) == std::size(kRagdollParts));

rl::Color Shade(rl::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

rl::ShapeRenderer& Look(rl::Scene& s, rl::Transform& parent, const char* name, glm::vec2 at, rl::Color c, int order) {
  rl::GameObject& o = s.CreateObject(name, &parent);
  o.SetLayer(parent.gameObject().layer());
  o.transform().SetLocalPosition({at.x, at.y, 0});
  auto& r = o.AddComponent<rl::ShapeRenderer>();
  r.color = c;
  r.sortingOrder = order;
  return r;
}

rl::Color LimbColor(const Limb& l, const CharacterDef& c) {
  const bool arm = l.name[0] == 'a';
  const rl::Color base = arm ? Shade(c.shirt, 0.85f) : Shade(c.shirt, 0.45f);
  return l.far ? Shade(base, 0.7f) : base;
}

void DrawLimb(rl::Scene& s, rl::GameObject& part, const Limb& l, const CharacterDef& c) {
  part.transform().SetLocalScale(glm::vec3(1.0f));
  rl::GameObject& art = s.CreateObject("art", &part.transform());
  art.SetLayer(part.layer());
  art.transform().SetLocalScale(glm::vec3(kScale));
  if (l.parent < 0 && l.name[0] == 'h') {
    // The head looks up along +x; its shapes are drawn upright.
    rl::Transform& t = art.transform();
    Look(s, t, "face", {0.14f, 0}, c.skin, kOrder + 2).SetCircle(0.34f);
    auto& helmet = Look(s, t, "helmet", {0.16f, 0.01f}, c.helmet, kOrder + 3);
    helmet.SetRoundedBox({0.26f, 0.4f}, 0.13f);
    Look(s, t, "visor", {0.15f, -0.12f}, rl::Color{0.1f, 0.12f, 0.18f, 0.85f}, kOrder + 4)
        .SetRoundedBox({0.1f, 0.1f}, 0.03f);
    return;
  }
  const int order = l.far ? kOrder - 2 : kOrder + 3;
  Look(s, art.transform(), "shape", {l.length / 2, 0}, LimbColor(l, c), order)
      .SetRoundedBox({l.length, l.width}, l.width / 2);
  const bool hand = l.name[0] == 'a' && l.parent >= 0;
  if (hand) Look(s, art.transform(), "hand", {l.length, 0}, c.skin, order).SetCircle(0.11f);
}

void AddBody(rl::GameObject& o, float mass) {
  auto& b = o.AddComponent<rl::Rigidbody>();
  b.SetMass(mass);
  b.SetAngularDrag(0.5f);
  b.SetMaxAngularVelocity(30);
}

void Skin(rl::Scene& s, rl::GameObject& adam2, const CharacterDef& c, bool shown) {
  rl::GameObject& skin = s.CreateObject(c.name, &adam2.transform());
  skin.SetLayer(adam2.layer());
  Look(s, skin.transform(), "torso", glm::vec2(-0.02f, 0.3f) * kScale, c.shirt, kOrder + 1)
      .SetRoundedBox(glm::vec2(0.3f, 0.52f) * kScale, 0.11f * kScale);
  auto* torso = adam2.GetComponent<rl::Rigidbody>();
  rl::GameObject* made[std::size(kLimbs)] = {};
  for (size_t i = 0; i < std::size(kLimbs); ++i) {
    const Limb& l = kLimbs[i];
    rl::Transform& parent = l.parent < 0 ? skin.transform() : made[l.parent]->transform();
    rl::GameObject& part = s.CreateObject(l.name, &parent);
    part.SetLayer(adam2.layer());
    part.transform().SetLocalPosition({l.at.x * kScale, l.at.y * kScale, l.far ? 0.02f : -0.02f});
    part.transform().SetLocalEulerAngles({0, 0, l.degrees});
    AddBody(part, l.mass);
    if (l.name[0] == 'h') {
      auto& round = part.AddComponent<rl::CircleCollider>();
      round.SetRadius(0.15f * kScale);
      round.SetOffset({0.14f * kScale, 0});
    } else {
      auto& box = part.AddComponent<rl::BoxCollider>();
      box.SetSize({l.length * kScale, l.width * kScale});
      box.SetOffset({l.length * kScale / 2, 0});
    }
    auto& joint = part.AddComponent<rl::RevoluteJoint>();
    joint.connectedBody = l.parent < 0 ? torso : made[l.parent]->GetComponent<rl::Rigidbody>();
    joint.EnableLimit(true);
    joint.SetLimits(l.lower, l.upper);
    DrawLimb(s, part, l, c);
    made[i] = &part;
  }
  skin.SetActive(shown);
}

} // namespace

void FillRagdoll(rl::Scene& scene, rl::GameObject& adam2, std::span<const CharacterDef> characters, int shown) {
  adam2.SetLayer(layers::kDriver);
  adam2.transform().SetLocalScale(glm::vec3(1.0f));
  AddBody(adam2, 12);
  auto& torso = adam2.AddComponent<rl::BoxCollider>();
  torso.SetSize(glm::vec2(0.3f, 0.56f) * kScale);
  torso.SetOffset(glm::vec2(-0.02f, 0.3f) * kScale);
  for (size_t i = 0; i < characters.size(); ++i) Skin(scene, adam2, characters[i], static_cast<int>(i) == shown);
  rl::GameObject& root = scene.CreateObject("root", &adam2.transform());
  root.SetLayer(adam2.layer());
  root.transform().SetLocalPosition({0, 0.3f * kScale, 0});
}
