// Script commands of the core: scenes, frames, the saved store, registered fields and handlers, logs.
#include <cmath>
#include <sstream>

#include "app/script_runner.h"
#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace rl::app {
namespace {

using Args = std::vector<std::string>;

// RunText prints the message straight after the file and line, so failures are worded as what was
// expected: "arguments frames N".
ScriptResult Usage(const char* usage) { return ScriptResult::Fail(std::string("arguments ") + usage); }

// The whole text has to be a number, so "12x" and "12 " are refused. The stream is tested before
// peek, because peek on a stream already at its end sets the fail bit.
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  std::istringstream in(s);
  in >> out;
  return in && in.peek() == EOF;
}

bool IsOp(const std::string& s) { return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">="; }

// eps widens ==, <= and >= but leaves < and > strict. With eps 1e-4, a found 1.00005 against 1
// passes ==, <= and > alike. The last return serves >=, since OpAndValue lets only the six
// operators through.
bool Compare(double found, const std::string& op, double want, double eps) {
  if (op == "==") return std::abs(found - want) <= eps;
  if (op == "!=") return std::abs(found - want) > eps;
  if (op == "<") return found < want;
  if (op == "<=") return found <= want + eps;
  if (op == ">") return found > want;
  return found >= want - eps;
}

// Stream formatting keeps six significant digits, so 0.5 prints as 0.5 and not 0.500000. A near
// miss can therefore print the same digits as the wanted value.
std::string Num(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

/// Splits "[OP] VALUE" at the end of a command's arguments.
bool OpAndValue(const Args& a, size_t from, std::string& op, std::string& value) {
  // A lone value means equality: `expect-int coins 5` arrives with from = 1 and two arguments,
  // giving op "==" and value "5".
  if (a.size() == from + 1) {
    op = "==";
    value = a[from];
    return true;
  }
  // The first of two words must be an operator, so text with a blank in it has to be quoted in the
  // script to count as one value.
  if (a.size() == from + 2 && IsOp(a[from])) {
    op = a[from];
    value = a[from + 1];
    return true;
  }
  return false;
}

ScriptResult LoadScene(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return Usage("scene NAME|NUMBER");
  if (!c.engine.HasScene(a[0])) return ScriptResult::Fail("a scene named '" + a[0] + "', found none");
  if (!c.engine.LoadSceneNow(a[0])) return ScriptResult::Fail("scene " + a[0] + " loaded, it was refused");
  // One frame runs as part of the load, so a `frames 10` on the next line ends eleven frames after
  // it.
  c.StepFrame();
  return ScriptResult::Ok();
}

ScriptResult Frames(ScriptContext& c, const Args& a) {
  double n = 0;
  if (a.size() != 1 || !ParseDouble(a[0], n) || n < 0) return Usage("frames N");
  // A fraction is cut off, so 2.7 runs two frames; 0 is accepted and runs none.
  c.StepFrames(static_cast<long>(n));
  return ScriptResult::Ok();
}

ScriptResult Seconds(ScriptContext& c, const Args& a) {
  double s = 0;
  if (a.size() != 1 || !ParseDouble(a[0], s) || s < 0) return Usage("seconds S");
  // Rounds up so that at least the asked time passes: 1.1 s at 0.25 s a frame is 4.4, so five
  // frames. The small subtraction keeps a quotient less than a millionth above a whole number from
  // costing an extra frame.
  c.StepFrames(static_cast<long>(std::ceil(s / c.frameTime - 1e-6)));
  return ScriptResult::Ok();
}

ScriptResult ExpectInt(ScriptContext&, const Args& a) {
  std::string op, value;
  double want = 0;
  if (a.empty() || !OpAndValue(a, 1, op, value) || !ParseDouble(value, want)) return Usage("expect-int KEY [OP] N");
  const int found = prefs::GetInt(a[0]);
  // The wanted number stays a double and the tolerance is 0, so `< 2.5` is a valid check on a
  // whole number.
  if (Compare(found, op, want, 0)) return ScriptResult::Pass();
  return ScriptResult::Fail("\"" + a[0] + "\" " + op + " " + value + ", found " + std::to_string(found));
}

ScriptResult ExpectStr(ScriptContext&, const Args& a) {
  if (a.size() != 2) return Usage("expect-str KEY TEXT");
  const std::string found = prefs::GetString(a[0]);
  if (found == a[1]) return ScriptResult::Pass();
  return ScriptResult::Fail("\"" + a[0] + "\" reading \"" + a[1] + "\", found \"" + found + "\"");
}

ScriptResult ExpectScene(ScriptContext& c, const Args& a) {
  if (a.size() != 1) return Usage("expect-scene NAME|NUMBER");
  Scene* s = c.engine.activeScene();
  const std::string found = s ? s->name() + " (" + std::to_string(s->buildIndex()) + ")" : "no scene";
  // The number is compared as text with the build index, so "1" matches scene 1 but "01" does not.
  if (s && (s->name() == a[0] || std::to_string(s->buildIndex()) == a[0])) return ScriptResult::Pass();
  return ScriptResult::Fail("scene " + a[0] + ", found " + found);
}

ScriptResult ExpectActive(ScriptContext& c, const Args& a) {
  if (a.size() != 2 || (a[1] != "true" && a[1] != "false")) return Usage("expect-active PATH true|false");
  std::string err;
  GameObject* o = c.Resolve(a[0], err);
  // An object that can't be found fails the check even when "false" is wanted; expect-exists is
  // the check for absence.
  if (!o) return ScriptResult::Fail("an object at " + a[0] + ", " + err);
  const bool want = a[1] == "true";
  if (o->activeInHierarchy() == want) return ScriptResult::Pass();
  // Reached only when the state differs from want, so the found state is printed as its opposite.
  return ScriptResult::Fail(a[0] + " active " + a[1] + ", found " + (want ? "false" : "true"));
}

ScriptResult ExpectExists(ScriptContext& c, const Args& a) {
  if (a.size() != 2 || (a[1] != "true" && a[1] != "false")) return Usage("expect-exists PATH true|false");
  std::string err;
  // The reason in err is dropped because not resolving is an answer here. "false" also passes when
  // no scene is loaded or when a PATH#COMPONENT.FIELD reference holds no object.
  const bool found = c.Resolve(a[0], err) != nullptr;
  if (found == (a[1] == "true")) return ScriptResult::Pass();
  return ScriptResult::Fail(a[0] + " existing " + a[1] + ", found " + (found ? "true" : "false"));
}

// Either failure leaves its reason in err, which callers append to their own "a component to ..."
// message.
Component* FindComponent(ScriptContext& c, const std::string& path, const std::string& type, std::string& err) {
  GameObject* o = c.Resolve(path, err);
  if (!o) return nullptr;
  Component* comp = o->GetComponentByTypeName(type);
  if (!comp) err = "no component " + type + " on " + o->path();
  return comp;
}

ScriptResult Call(ScriptContext& c, const Args& a) {
  if (a.size() != 3 && a.size() != 4) return Usage("call PATH COMPONENT HANDLER [ARG]");
  std::string err;
  Component* comp = FindComponent(c, a[0], a[1], err);
  if (!comp) return ScriptResult::Fail("a component to call, " + err);
  const HandlerInfo* h = comp->type().FindHandler(a[2]);
  if (!h) return ScriptResult::Fail("a handler " + a[1] + "." + a[2] + ", found none");
  // The optional fourth word is handed over as text, and without it the handler gets a default
  // MessageArg. A std::exception thrown by the handler is caught in RunText and fails this script
  // line only.
  h->call(*comp, a.size() == 4 ? MessageArg(a[3]) : MessageArg{});
  return ScriptResult::Ok();
}

// Gives the found half of a failure message in the notation scripts use for values: vectors as
// x,y,z, objects as their path or null. Strings get quotes so that an empty one or stray blanks
// can be seen.
std::string Show(const FieldValue& v) {
  struct V {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Num(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const glm::vec3& p) const { return Num(p.x) + "," + Num(p.y) + "," + Num(p.z); }
    std::string operator()(GameObject* o) const { return o ? o->path() : "null"; }
  };
  return std::visit(V{}, v);
}

// Commas become blanks before reading, so 1,2,3 and a quoted "1 2 3" give the same vector. Fewer
// than three numbers fail.
bool ParseVec3(const std::string& s, glm::vec3& out) {
  std::string t = s;
  for (char& ch : t) {
    if (ch == ',') ch = ' ';
  }
  std::istringstream in(t);
  in >> out.x >> out.y >> out.z;
  return !in.fail();
}

ScriptResult ExpectField(ScriptContext& c, const Args& a) {
  std::string op, value;
  if (a.size() < 4 || !OpAndValue(a, 3, op, value)) return Usage("expect-field PATH COMPONENT FIELD [OP] VALUE");
  std::string err;
  Component* comp = FindComponent(c, a[0], a[1], err);
  if (!comp) return ScriptResult::Fail("a component to read, " + err);
  const FieldInfo* f = comp->type().FindField(a[2]);
  if (!f) return ScriptResult::Fail("a field " + a[1] + "." + a[2] + ", found none");
  const FieldValue found = f->get(*comp);
  const std::string what = a[1] + "." + a[2] + " " + op + " " + value + ", found " + Show(found);
  bool ok = false;
  double want = 0;
  switch (f->kind) {
    case FieldKind::Bool:
      if (value != "true" && value != "false") return ScriptResult::Fail("true or false for " + a[2]);
      // The inner comparison says whether the values agree, the outer one whether agreement was
      // wanted. Found true, value "false" and op "!=" give false == false, which passes.
      ok = (std::get<bool>(found) == (value == "true")) == (op == "==");
      if (op != "==" && op != "!=") return ScriptResult::Fail("== or != for a true/false field");
      break;
    case FieldKind::Int:
    case FieldKind::List: // a list compares its element count
      if (!ParseDouble(value, want)) return ScriptResult::Fail("a number for " + a[2] + ", found '" + value + "'");
      ok = Compare(std::get<int>(found), op, want, 0);
      break;
    case FieldKind::Float:
      if (!ParseDouble(value, want)) return ScriptResult::Fail("a number for " + a[2] + ", found '" + value + "'");
      // The field is a float and the wanted number a double, so 0.1 differs slightly between them;
      // an exact comparison would fail a field that was set to 0.1.
      ok = Compare(std::get<float>(found), op, want, 1e-4);
      break;
    case FieldKind::String:
      ok = (std::get<std::string>(found) == value) == (op != "!=");
      break;
    case FieldKind::Vec3: {
      glm::vec3 v;
      if (!ParseVec3(value, v)) return ScriptResult::Fail("x,y,z for " + a[2]);
      const glm::vec3 d = glm::abs(std::get<glm::vec3>(found) - v);
      // Equality needs each axis within 1e-4, so != passes as soon as one axis is off: 1,2,3
      // against 1,2,3.5.
      ok = (d.x <= 1e-4f && d.y <= 1e-4f && d.z <= 1e-4f) == (op != "!=");
      break;
    }
    case FieldKind::Object: {
      GameObject* o = std::get<GameObject*>(found);
      // Objects are compared by path text, with "null" for an empty reference, so two objects with
      // the same path count as equal.
      const std::string p = o ? o->path() : "null";
      ok = (p == value) == (op != "!=");
      break;
    }
  }
  return ok ? ScriptResult::Pass() : ScriptResult::Fail(what);
}

// Turns the text into the FieldValue alternative that the field's kind calls for, then leaves the
// last word to the field's own setter. Text that doesn't parse returns before anything is written.
ScriptResult SetField(ScriptContext& c, const Args& a) {
  if (a.size() != 4) return Usage("set-field PATH COMPONENT FIELD VALUE");
  std::string err;
  Component* comp = FindComponent(c, a[0], a[1], err);
  if (!comp) return ScriptResult::Fail("a component to write, " + err);
  const FieldInfo* f = comp->type().FindField(a[2]);
  if (!f) return ScriptResult::Fail("a field " + a[1] + "." + a[2] + ", found none");
  FieldValue v;
  double n = 0;
  switch (f->kind) {
    case FieldKind::Bool:
      if (a[3] != "true" && a[3] != "false") return ScriptResult::Fail("true or false, found '" + a[3] + "'");
      v = a[3] == "true";
      break;
    case FieldKind::Int:
    case FieldKind::List: // a list is resized
      if (!ParseDouble(a[3], n)) return ScriptResult::Fail("a number, found '" + a[3] + "'");
      // The number is cut toward zero, so 2.9 writes 2.
      v = static_cast<int>(n);
      break;
    case FieldKind::Float:
      if (!ParseDouble(a[3], n)) return ScriptResult::Fail("a number, found '" + a[3] + "'");
      v = static_cast<float>(n);
      break;
    case FieldKind::String:
      v = a[3];
      break;
    case FieldKind::Vec3: {
      glm::vec3 p;
      if (!ParseVec3(a[3], p)) return ScriptResult::Fail("x,y,z, found '" + a[3] + "'");
      v = p;
      break;
    }
    case FieldKind::Object: {
      GameObject* o = nullptr;
      // The word null clears the reference. Other text goes through Resolve, so
      // PATH#COMPONENT.FIELD copies the object another field points to.
      if (a[3] != "null") {
        o = c.Resolve(a[3], err);
        if (!o) return ScriptResult::Fail("an object at " + a[3] + ", " + err);
      }
      v = o;
      break;
    }
  }
  // The setter can turn a value down, which fails the line instead of passing unnoticed.
  if (!f->set(*comp, v)) return ScriptResult::Fail(a[2] + " to accept " + a[3] + ", it did not");
  return ScriptResult::Ok();
}

ScriptResult ExpectLog(ScriptContext&, const Args& a) {
  if (a.size() != 1) return Usage("expect-log TEXT");
  // Each call uses up the lines captured so far, matching or not. Two messages logged in the same
  // frame can't be checked by two expect-log lines, as the second sees only what was logged after
  // the first.
  for (const std::string& line : LogCapture::Take()) {
    if (line.find(a[0]) != std::string::npos) return ScriptResult::Pass();
  }
  return ScriptResult::Fail("a log line containing \"" + a[0] + "\", found none since the last expect-log");
}

} // namespace

void RegisterCoreCommands(ScriptRunner& r) {
  r.AddCommand("scene", LoadScene);
  r.AddCommand("frames", Frames);
  r.AddCommand("seconds", Seconds);
  r.AddCommand("set-int", [](ScriptContext&, const Args& a) {
    double n = 0;
    if (a.size() != 2 || !ParseDouble(a[1], n)) return Usage("set-int KEY N");
    // Goes through double like the other numbers, so a fraction is cut toward zero.
    prefs::SetInt(a[0], static_cast<int>(n));
    return ScriptResult::Ok();
  });
  r.AddCommand("set-str", [](ScriptContext&, const Args& a) {
    if (a.size() != 2) return Usage("set-str KEY TEXT");
    prefs::SetString(a[0], a[1]);
    return ScriptResult::Ok();
  });
  r.AddCommand("erase-all", [](ScriptContext&, const Args& a) {
    // Refusing arguments keeps a line meant to erase a single key from clearing the whole store.
    if (!a.empty()) return Usage("erase-all (none)");
    prefs::DeleteAll();
    return ScriptResult::Ok();
  });
  // `within` accepts only names starting with "expect-" and may run a check once per frame, so a
  // new check needs that prefix and should bear repeating.
  r.AddCommand("expect-int", ExpectInt);
  r.AddCommand("expect-str", ExpectStr);
  r.AddCommand("expect-scene", ExpectScene);
  r.AddCommand("expect-active", ExpectActive);
  r.AddCommand("expect-exists", ExpectExists);
  r.AddCommand("call", Call);
  r.AddCommand("expect-field", ExpectField);
  r.AddCommand("set-field", SetField);
  r.AddCommand("expect-log", ExpectLog);
}

} // namespace rl::app
