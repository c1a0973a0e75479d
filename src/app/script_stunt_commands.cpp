// Script commands for stunts and hazards: put an object (a vehicle with all its bodies) somewhere, set it
// moving or spinning, copy a template into the world beside it, read a local scale or a speed, and check
// that a label changed.
#include <cmath>
#include <sstream>

#include "app/script_runner.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

bool Number(const std::string& s, float& out) {
  std::istringstream in(s);
  in >> out;
  return in && in.peek() == EOF && std::isfinite(out);
}

bool Numbers(const Args& a, size_t from, std::vector<float>& out) {
  for (size_t i = from; i < a.size(); ++i) {
    float v = 0;
    if (!Number(a[i], v)) return false;
    out.push_back(v);
  }
  return true;
}

/// The object and every one below it with a body, the object's own first.
std::vector<Rigidbody*> Bodies(GameObject& o) { return o.GetComponentsInChildren<Rigidbody>(); }

// place PATH DX DY [DEGREES]: moves the object (its child bodies go with it) by (DX, DY), turns it to
// DEGREES about z when given, and stops every body under it.
ScriptResult Place(ScriptContext& c, const Args& a) {
  std::vector<float> n;
  if ((a.size() != 3 && a.size() != 4) || !Numbers(a, 1, n))
    return ScriptResult::Fail("arguments place PATH DX DY [DEG]");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  Transform& t = o->transform();
  t.SetPosition(t.position() + glm::vec3(n[0], n[1], 0));
  if (n.size() == 3) t.SetEulerAngles({0, 0, n[2]});
  for (Rigidbody* b : Bodies(*o)) {
    b->SetVelocity(glm::vec3(0.0f));
    b->SetAngularVelocity(glm::vec3(0.0f));
  }
  return ScriptResult::Ok();
}

// push PATH VX VY [SPIN]: sets every body under the object moving as one rigid piece: at (VX, VY) metres
// per second, turning at SPIN radians per second (positive: nose up) about the object's position.
ScriptResult Push(ScriptContext& c, const Args& a) {
  std::vector<float> n;
  if ((a.size() != 3 && a.size() != 4) || !Numbers(a, 1, n))
    return ScriptResult::Fail("arguments push PATH VX VY [SPIN]");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  const float spin = n.size() == 3 ? n[2] : 0;
  const glm::vec3 centre = o->transform().position();
  for (Rigidbody* b : Bodies(*o)) {
    const glm::vec3 r = b->transform().position() - centre;
    b->SetVelocity({n[0] - spin * r.y, n[1] + spin * r.x, 0});
    b->SetAngularVelocity({0, 0, spin});
  }
  return ScriptResult::Ok();
}

// spawn TEMPLATE NEAR DX DY: an active copy of TEMPLATE (found by path, inactive ones too) at NEAR's
// position plus (DX, DY), at the scene's root.
ScriptResult Spawn(ScriptContext& c, const Args& a) {
  std::vector<float> n;
  if (a.size() != 4 || !Numbers(a, 2, n)) return ScriptResult::Fail("arguments spawn TEMPLATE NEAR DX DY");
  std::string error;
  GameObject* tpl = c.Resolve(a[0], error);
  if (!tpl) return ScriptResult::Fail(error);
  GameObject* near = c.Resolve(a[1], error);
  if (!near) return ScriptResult::Fail(error);
  const glm::vec3 at = near->transform().position() + glm::vec3(n[0], n[1], 0);
  GameObject& copy =
      near->scene().Instantiate(*tpl, {at.x, at.y, tpl->transform().position().z}, glm::identity<glm::quat>());
  copy.SetActive(true);
  return ScriptResult::Ok();
}

bool Holds(float found, const std::string& op, float want) {
  if (op == "==") return std::abs(found - want) <= 1e-3f;
  if (op == "<") return found < want;
  if (op == ">") return found > want;
  if (op == "<=") return found <= want + 1e-3f;
  if (op == ">=") return found >= want - 1e-3f;
  return false;
}

// expect-scale PATH OP VALUE: the x of the object's local scale.
ScriptResult ExpectScale(ScriptContext& c, const Args& a) {
  float want = 0;
  if (a.size() != 3 || !Number(a[2], want)) return ScriptResult::Fail("arguments expect-scale PATH OP VALUE");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  const float found = o->transform().localScale().x;
  if (Holds(found, a[1], want)) return ScriptResult::Pass();
  return ScriptResult::Fail(a[0] + " scale " + a[1] + " " + a[2] + ", found " + std::to_string(found));
}

// expect-speed PATH OP VALUE: how fast the object's own body moves, metres per second.
ScriptResult ExpectSpeed(ScriptContext& c, const Args& a) {
  float want = 0;
  if (a.size() != 3 || !Number(a[2], want)) return ScriptResult::Fail("arguments expect-speed PATH OP VALUE");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  auto* body = o->GetComponent<Rigidbody>();
  if (!body) return ScriptResult::Fail("a body on '" + o->path() + "', found none");
  const float found = glm::length(body->velocity());
  if (Holds(found, a[1], want)) return ScriptResult::Pass();
  return ScriptResult::Fail(a[0] + " speed " + a[1] + " " + a[2] + ", found " + std::to_string(found));
}

// expect-text-not PATH TEXT: the object's label reads anything but TEXT (a flight time, whatever it is).
ScriptResult ExpectTextNot(ScriptContext& c, const Args& a) {
  if (a.size() != 2) return ScriptResult::Fail("arguments expect-text-not PATH TEXT");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  auto* t = o->GetComponent<Text>();
  if (!t) return ScriptResult::Fail("a Text on '" + o->path() + "', found none");
  if (t->text() != a[1]) return ScriptResult::Pass();
  return ScriptResult::Fail("'" + a[0] + "' reading anything but \"" + a[1] + "\"");
}

} // namespace

void RegisterStuntCommands(ScriptRunner& r) {
  r.AddCommand("place", Place);
  r.AddCommand("push", Push);
  r.AddCommand("spawn", Spawn);
  r.AddCommand("expect-scale", ExpectScale);
  r.AddCommand("expect-speed", ExpectSpeed);
  r.AddCommand("expect-text-not", ExpectTextNot);
}

} // namespace rl::app
