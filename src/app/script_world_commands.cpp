// Script commands for driving a run and watching the world: the balancing driver, coins pulled by the
// magnet, and numbers shown on labels.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/balancing_driver.h"
#include "app/script_runner.h"
#include "foundation/scene_names.h"
#include "platform/binder.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "race/oyunici_class.h"
#include "world/pickups/coin.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

ScriptResult Usage(const char* usage) { return ScriptResult::Fail(std::string("arguments ") + usage); }

bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  std::istringstream in(s);
  in >> out;
  return in && in.peek() == EOF && std::isfinite(out);
}

bool Holds(double found, const std::string& op, double want) {
  if (op == "==") return found == want;
  if (op == "!=") return found != want;
  if (op == "<") return found < want;
  if (op == "<=") return found <= want;
  if (op == ">") return found > want;
  if (op == ">=") return found >= want;
  return false;
}

/// driver balancing|off: the balancing driver works the pedals of the race in the active scene, or stops.
ScriptResult Driver(ScriptContext& c, const Args& a) {
  if (a.size() != 1 || (a[0] != "balancing" && a[0] != "off")) return Usage("driver balancing|off");
  Scene* s = c.engine.activeScene();
  if (!s) return ScriptResult::Fail("a race scene for the driver, found no scene");
  if (a[0] == "off") {
    if (auto* d = s->FindObjectOfType<balancing_driver>()) {
      if (auto* race = d->GetComponent<oyunici>()) {
        race->GasUp();
        race->FrenUp();
      }
      d->SetEnabled(false);
    }
    return ScriptResult::Ok();
  }
  balancing_driver* d = driving::AttachTo(*s);
  if (!d) return ScriptResult::Fail("a race scene for the driver, found no race manager on Canvas");
  d->SetEnabled(true);
  return ScriptResult::Ok();
}

/// expect-coins-pulled-within RANGE SECONDS: over SECONDS, some coin moves along x on its piece (only the
/// magnet moves coins sideways), and every coin that moves is within RANGE of the player's vehicle.
ScriptResult ExpectCoinsPulled(ScriptContext& c, const Args& a) {
  double range = 0, seconds = 0;
  if (a.size() != 2 || !ParseNumber(a[0], range) || !ParseNumber(a[1], seconds) || seconds < 0)
    return Usage("expect-coins-pulled-within RANGE SECONDS");
  int pulled = 0;
  std::string far;
  const long frames = static_cast<long>(std::ceil(seconds / c.frameTime));
  for (long f = 0; f < frames; ++f) {
    Scene* s = c.engine.activeScene();
    rl::GameObject* canvas = s ? s->Find(names::Canvas) : nullptr;
    const auto* race = canvas ? canvas->GetComponent<oyunici>() : nullptr;
    if (!race || !race->player) return ScriptResult::Fail("a race with a player vehicle, found none");
    struct Seen {
      Ref<coin> c;
      glm::vec3 at;
      glm::vec3 group; // where the coin's parent was
    };
    std::vector<Seen> before;
    for (coin* k : s->FindObjectsOfType<coin>()) {
      const glm::vec3 p = k->transform().position();
      const Transform* group = k->transform().parent();
      before.push_back({Ref<coin>(k), p, group ? group->position() : glm::vec3(0)});
    }
    c.StepFrame();
    // The coin measures from where it stands to the vehicle as this frame has moved it.
    const glm::vec3 car = race->player->transform().position();
    for (const Seen& b : before) {
      if (!b.c || !b.c->gameObject().activeInHierarchy()) continue;
      // A piece placed anew carries its coins along: that is no pull.
      const Transform* group = b.c->transform().parent();
      if (group && group->position() != b.group) continue;
      if (std::abs(b.c->transform().position().x - b.at.x) < 1e-3f) continue; // rounding, not a pull
      ++pulled;
      const float distance = glm::distance(b.at, car);
      if (distance > range && far.empty()) far = std::to_string(distance);
    }
  }
  if (!far.empty()) return ScriptResult::Fail("coins pulled within " + a[0] + ", found one pulled from " + far);
  if (pulled == 0) return ScriptResult::Fail("a coin pulled within " + a[0] + ", found none moved");
  return ScriptResult::Pass();
}

/// expect-label-number PATH OP N: the number a label starts with ("12,500", "35 M / 200 M ") compared with N.
ScriptResult ExpectLabelNumber(ScriptContext& c, const Args& a) {
  double want = 0;
  if (a.size() != 3 || !ParseNumber(a[2], want)) return Usage("expect-label-number PATH OP N");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  const auto* t = o->GetComponent<Text>();
  if (!t) return ScriptResult::Fail("a Text on '" + o->path() + "', found none");
  std::string digits; // "12,500" reads 12500
  for (char ch : t->text())
    if (ch != ',') digits += ch;
  const char* text = digits.c_str();
  char* end = nullptr;
  const double found = std::strtod(text, &end);
  if (end == text) return ScriptResult::Fail("a number on '" + a[0] + "', found \"" + t->text() + "\"");
  if (Holds(found, a[1], want)) return ScriptResult::Pass();
  return ScriptResult::Fail("'" + a[0] + "' " + a[1] + " " + a[2] + ", found \"" + t->text() + "\"");
}

/// The number a whole-number, real-number or true/false field holds (true reads 1).
bool FieldNumber(const Component& comp, const FieldInfo& f, double& out) {
  const FieldValue v = f.get(comp);
  if (const int* i = std::get_if<int>(&v)) return out = *i, true;
  if (const float* x = std::get_if<float>(&v)) return out = *x, true;
  if (const bool* b = std::get_if<bool>(&v)) return out = *b ? 1 : 0, true;
  return false;
}

/// run-until PATH COMPONENT FIELD OP N SECONDS: steps frames until the field compares true with N (true
/// and false read 1 and 0); fails when SECONDS pass first.
ScriptResult RunUntil(ScriptContext& c, const Args& a) {
  double want = 0, seconds = 0;
  const char* usage = "run-until PATH COMPONENT FIELD OP N SECONDS";
  if (a.size() != 6 || !ParseNumber(a[5], seconds) || seconds < 0) return Usage(usage);
  if (a[4] == "true" || a[4] == "false") {
    want = a[4] == "true" ? 1 : 0;
  } else if (!ParseNumber(a[4], want)) {
    return Usage(usage);
  }
  if (!Holds(0, a[3], 0) && !Holds(1, a[3], 0) && !Holds(0, a[3], 1)) return Usage(usage);
  const long frames = static_cast<long>(std::ceil(seconds / c.frameTime));
  double found = 0;
  for (long f = 0;; ++f) {
    std::string error;
    GameObject* o = c.Resolve(a[0], error);
    if (!o) return ScriptResult::Fail(error);
    Component* comp = o->GetComponentByTypeName(a[1]);
    const FieldInfo* field = comp ? comp->type().FindField(a[2]) : nullptr;
    if (!field || !FieldNumber(*comp, *field, found))
      return ScriptResult::Fail("a number field " + a[1] + "." + a[2] + " on '" + a[0] + "', found none");
    if (Holds(found, a[3], want)) return ScriptResult::Pass();
    if (f == frames) break;
    c.StepFrame();
  }
  return ScriptResult::Fail(a[1] + "." + a[2] + " " + a[3] + " " + a[4] + " within " + a[5] + " s, found " +
                            std::to_string(found));
}

} // namespace

void RegisterWorldCommands(ScriptRunner& runner) {
  runner.AddCommand("driver", Driver);
  runner.AddCommand("expect-coins-pulled-within", ExpectCoinsPulled);
  runner.AddCommand("expect-label-number", ExpectLabelNumber);
  runner.AddCommand("run-until", RunUntil);
}

} // namespace rl::app
