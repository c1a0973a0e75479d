// Script commands for the interface and input: clicks, keys, the pointer, label texts and screenshots.
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/script_runner.h"
#include "platform/class_field.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/ui_events.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

// Where the script's pointer is, in reference pixels; pointer-move is relative to it. Pointer input is
// queued and dispatched inside the next frame, as the window's is. A press or release (and a click) runs
// that frame, so the next line sees what its handler did; a move, like a key, lands in the next frame.
ClassField<glm::vec2> g_pointer{glm::vec2(640, 360)};

ScriptResult Usage(const char* usage) { return ScriptResult::Fail(std::string("arguments ") + usage); }

// The text must be used up to its last character: "12" passes, while "12px" and "12 " leave
// something to peek at and fail. The stream is tested before the peek because peeking at the end
// of a stream sets its fail flag.
bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  std::istringstream in(s);
  in >> out;
  return in && in.peek() == EOF && std::isfinite(out);
}

// Key::None stands for an unknown name, and k is overwritten with it even when this returns false.
bool ParseKey(const std::string& name, Key& k) {
  k = KeyFromName(name);
  return k != Key::None;
}

// Each check returns before anything is queued, so a failed click runs no frame. The button's
// state is tested here, when the line is read, and not again when the queued click runs.
ScriptResult Click(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return Usage("click PATH");
  std::string error;
  GameObject* o = c.Resolve(a[0], error);
  if (!o) return ScriptResult::Fail(error);
  auto* b = o->GetComponent<Button>();
  if (!b) return ScriptResult::Fail("a Button on '" + a[0] + "', found none");
  if (!b->IsInteractable()) {
    return ScriptResult::Fail("a clickable button at '" + a[0] + "', found it " +
                              (o->activeInHierarchy() ? "not interactable" : "inactive"));
  }
  // The action runs later, inside the frame, so it holds a Ref and tests it then. If the Ref has
  // become empty by that time, nothing is clicked and the command still returns Ok.
  c.engine.QueueInput([button = Ref<Button>(b)] {
    if (button) button->Click();
  });
  c.StepFrame();
  return ScriptResult::Ok();
}

// Serves both key-down and key-up. It steps no frame, so a key-down line followed at once by a
// key-up line puts both edges in the queue before a frame has run.
ScriptResult KeyEdge(const Args& a, bool down, const char* usage) {
  Key k;
  if (a.size() != 1 || !ParseKey(a[0], k)) return Usage(usage);
  Input::QueueKey(k, down);
  return ScriptResult::Ok();
}

// Presses the key, steps the frames itself, then queues the release. That release is still waiting
// when the command returns and takes effect in whichever frame is stepped next.
ScriptResult Hold(ScriptContext& c, const Args& a) {
  Key k;
  float s = 0;
  if (a.size() != 2 || !ParseKey(a[0], k) || !ParseFloat(a[1], s) || s < 0) return Usage("hold KEY SECONDS");
  Input::QueueKey(k, true);
  // A part of a frame counts as a whole one: 0.25 s at 0.1 s a frame is 2.5, so 3 frames. Taking
  // off 1e-6 keeps a rounding error such as 30.0000005 from becoming 31. With 0 seconds the result
  // is 0, and max raises it to 1 so that the press is seen by a frame before the release.
  c.StepFrames(std::max(1L, static_cast<long>(std::ceil(s / c.frameTime - 1e-6))));
  Input::QueueKey(k, false);
  return ScriptResult::Ok();
}

// X and Y are absolute. The position is stored in g_pointer first, so a later pointer-move starts
// from this press or release.
ScriptResult PointerAt(ScriptContext& c, const Args& a, bool down, const char* usage) {
  glm::vec2 p;
  if (a.size() != 2 || !ParseFloat(a[0], p.x) || !ParseFloat(a[1], p.y)) return Usage(usage);
  g_pointer = p;
  PointerEdge(c, p, down);
  return ScriptResult::Ok();
}

ScriptResult PointerMove(ScriptContext& c, const Args& a) {
  glm::vec2 d;
  if (a.size() != 2 || !ParseFloat(a[0], d.x) || !ParseFloat(a[1], d.y)) return Usage("pointer-move DX DY");
  g_pointer += d;
  Input::QueuePointerMove(d);
  // The position is captured by value, so moves queued before the same frame each keep their own:
  // from (640, 360), two moves of (10, 0) dispatch 650 and then 660. The scene is looked up when
  // the action runs, since the active one may have changed by then.
  c.engine.QueueInput([&engine = c.engine, at = g_pointer.value()] {
    if (Scene* s = engine.activeScene()) UiEvents::PointerMove(*s, at);
  });
  return ScriptResult::Ok();
}

ScriptResult Screenshot(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return Usage("screenshot FILE");
  if (!c.display) return ScriptResult::Fail("a display to take a screenshot with, found none");
  Scene* s = c.engine.activeScene();
  if (!s) return ScriptResult::Fail("a scene to take a screenshot of, found none");
  const std::filesystem::path file(a[0]);
  std::error_code ec;
  // A bare file name has no parent, so there is no folder to create. The error code keeps a
  // failure here from throwing, and the command's result rests on Screenshot alone.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!c.display->Screenshot(*s, a[0])) return ScriptResult::Fail("a screenshot written to '" + a[0] + "'");
  return ScriptResult::Ok();
}

// A path with '#' is first tried as a string field. If a step of that lookup finds nothing, the
// whole path, '#' included, goes on to Resolve and is treated as a label's path.
ScriptResult ExpectText(ScriptContext& c, const Args& a) {
  if (a.size() != 2) return Usage("expect-text PATH TEXT");
  const std::string& path = a[0];
  // A text field read directly (PATH#COMPONENT.FIELD naming a string).
  if (const size_t hash = path.find('#'); hash != std::string::npos && c.engine.activeScene()) {
    const std::string ref = path.substr(hash + 1);
    const size_t dot = ref.find('.');
    GameObject* holder = c.engine.activeScene()->FindPath(path.substr(0, hash));
    // "Canvas/Title#Label.caption" splits into object "Canvas/Title", component "Label" and field
    // "caption". Without a dot comp stays null, which also keeps the next line from using dot + 1.
    Component* comp = holder && dot != std::string::npos ? holder->GetComponentByTypeName(ref.substr(0, dot)) : nullptr;
    const FieldInfo* f = comp ? comp->type().FindField(ref.substr(dot + 1)) : nullptr;
    // The kind is checked first because std::get throws when the variant holds another type.
    if (f && f->kind == FieldKind::String) {
      const std::string found = std::get<std::string>(f->get(*comp));
      if (found == a[1]) return ScriptResult::Pass();
      return ScriptResult::Fail("'" + path + "' reads \"" + a[1] + "\", found \"" + found + "\"");
    }
  }
  std::string error;
  GameObject* o = c.Resolve(path, error);
  if (!o) return ScriptResult::Fail(error);
  auto* t = o->GetComponent<Text>();
  if (!t) return ScriptResult::Fail("a Text on '" + o->path() + "', found none");
  if (t->text() == a[1]) return ScriptResult::Pass();
  return ScriptResult::Fail("'" + path + "' reads \"" + a[1] + "\", found \"" + t->text() + "\"");
}

} // namespace

void RegisterUiCommands(ScriptRunner& runner) {
  runner.AddCommand("click", Click);
  runner.AddCommand("key-down", [](ScriptContext&, const Args& a) { return KeyEdge(a, true, "key-down KEY"); });
  runner.AddCommand("key-up", [](ScriptContext&, const Args& a) { return KeyEdge(a, false, "key-up KEY"); });
  runner.AddCommand("hold", Hold);
  runner.AddCommand("pointer-down",
                    [](ScriptContext& c, const Args& a) { return PointerAt(c, a, true, "pointer-down X Y"); });
  runner.AddCommand("pointer-up",
                    [](ScriptContext& c, const Args& a) { return PointerAt(c, a, false, "pointer-up X Y"); });
  runner.AddCommand("pointer-move", PointerMove);
  runner.AddCommand("screenshot", Screenshot);
  runner.AddCommand("expect-text", ExpectText);
}

// Queues the edge for Input and for the scene's interface handlers, then steps one frame so both
// are handled before it returns. It leaves g_pointer alone: a caller that wants later moves to
// start from p must set it, as PointerAt does.
void PointerEdge(ScriptContext& c, glm::vec2 p, bool down) {
  Input::QueuePointer(p, down);
  c.engine.QueueInput([&engine = c.engine, p, down] {
    if (Scene* s = engine.activeScene()) {
      if (down)
        UiEvents::PointerDown(*s, p);
      else
        UiEvents::PointerUp(*s, p);
    }
  });
  c.StepFrame();
}

} // namespace rl::app
