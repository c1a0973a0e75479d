// Script commands that press interface objects and type text the way a player does: the pointer goes down and up over
// the object's centre, through the same queued path as the window's pointer, so whatever lies on top
// (an overlay, a modal panel) gets the press instead.
#include "app/script_runner.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

ScriptResult Tap(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return ScriptResult::Fail("arguments tap PATH");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  if (!o->activeInHierarchy()) return ScriptResult::Fail("'" + a[0] + "' shown to tap, found it hidden");
  auto* r = o->GetComponent<RectTransform>();
  if (!r) return ScriptResult::Fail("a rectangle on '" + a[0] + "' to tap, found none");
  const glm::vec4 rc = r->rect();
  const glm::vec2 centre{rc.x + rc.z / 2, rc.y + rc.w / 2};
  Scene* s = c.engine.activeScene();
  GameObject* under = s ? UiEvents::HandlerAt(*s, centre) : nullptr;
  if (under != o) {
    return ScriptResult::Fail("'" + a[0] + "' on top at its centre, found " +
                              (under ? "'" + under->path() + "'" : "nothing"));
  }
  PointerEdge(c, centre, true);
  PointerEdge(c, centre, false);
  return ScriptResult::Ok();
}

/// Text typed on the keyboard, arriving in the next frame as the window's text events do.
ScriptResult Type(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return ScriptResult::Fail("arguments type TEXT");
  c.engine.QueueInput([text = a[0]] { Input::AddTypedText(text); });
  c.StepFrame();
  return ScriptResult::Ok();
}

} // namespace

void RegisterMenuCommands(ScriptRunner& runner) {
  runner.AddCommand("tap", Tap);
  runner.AddCommand("type", Type);
}

} // namespace rl::app
