// Script commands for flows that take their own time: waiting until a check holds, and pressing or
// releasing the pointer on an object, wherever the layout puts it.
#include <cmath>
#include <sstream>

#include "app/script_runner.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

ScriptResult Usage(const char* usage) { return ScriptResult::Fail(std::string("arguments ") + usage); }

// `within SECONDS CHECK ARGS...`: runs the check (any expect- command) every frame until it passes, at
// most SECONDS of frames; its last failure is the line's.
ScriptResult Within(const ScriptRunner& runner, ScriptContext& c, const Args& a) {
  float seconds = 0;
  std::istringstream in(a.empty() ? std::string() : a[0]);
  if (a.size() < 2 || !(in >> seconds) || !std::isfinite(seconds) || seconds < 0 || a[1].rfind("expect-", 0) != 0) {
    return Usage("within SECONDS expect-... ARGS");
  }
  const ScriptCommand* check = runner.FindCommand(a[1]);
  if (!check) return ScriptResult::Fail("a check named '" + a[1] + "', found none");
  const Args args(a.begin() + 2, a.end());
  const long frames = static_cast<long>(std::ceil(seconds / c.frameTime));
  ScriptResult r = (*check)(c, args);
  for (long i = 0; i < frames && r.kind == ScriptResult::Kind::Failed; ++i) {
    c.StepFrame();
    r = (*check)(c, args);
  }
  if (r.kind == ScriptResult::Kind::Failed) r.message = "within " + a[0] + " s, " + r.message;
  return r;
}

// `press PATH` and `release PATH`: the pointer goes down or up at the centre of the object's rectangle,
// landing on whatever is on top there, as a finger would.
ScriptResult PointerOn(ScriptContext& c, const Args& a, bool down) {
  if (a.size() != 1) return Usage(down ? "press PATH" : "release PATH");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  const auto* rt = o->GetComponent<RectTransform>();
  if (!rt) return ScriptResult::Fail("a rectangle on '" + a[0] + "', found none");
  if (down && !o->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' on the screen, found it inactive");
  const glm::vec4 r = rt->rect();
  const glm::vec2 p{r.x + r.z / 2, r.y + r.w / 2};
  PointerEdge(c, p, down);
  return ScriptResult::Ok();
}

} // namespace

void RegisterFlowCommands(ScriptRunner& runner) {
  runner.AddCommand("within", [&runner](ScriptContext& c, const Args& a) { return Within(runner, c, a); });
  runner.AddCommand("press", [](ScriptContext& c, const Args& a) { return PointerOn(c, a, true); });
  runner.AddCommand("release", [](ScriptContext& c, const Args& a) { return PointerOn(c, a, false); });
}

} // namespace rl::app
