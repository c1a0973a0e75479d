/*
 * Runs automation scripts line by line against the engine. The ScriptRunner constructor fills the
 * command table, RunFile hands a file's text to RunText, and RunText splits each line with
 * Tokenize, looks up the first word and tallies the result. Commands act through a ScriptContext,
 * which steps frames and turns paths into objects. The engine's input callback keeps a pointer to
 * that context, so the context must stay alive while frames run.
 */
#include "app/script_runner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace rl::app {

ScriptContext::ScriptContext(Engine& e, Display* d, float ft) : engine(e), display(d), frameTime(ft) {
  // Input is read inside the frame, window events and the script's queued input alike.
  engine.onInput = [this] {
    if (display)
      display->PumpEvents();
    else
      Input::BeginFrame();
  };
}

void ScriptContext::StepFrame() {
  engine.Frame(frameTime);
  // The active scene is asked for after the frame, so audio follows whichever scene is active by
  // then.
  if (display && engine.activeScene()) display->UpdateAudio(*engine.activeScene());
}

void ScriptContext::StepFrames(long n) {
  for (long i = 0; i < n; ++i) StepFrame();
}

GameObject* ScriptContext::Resolve(const std::string& path, std::string& error) const {
  Scene* scene = engine.activeScene();
  if (!scene) {
    error = "no scene is loaded";
    return nullptr;
  }
  // "Car#Wheel.target" splits into object Car, component Wheel and field target. Without a '#',
  // hash is npos and substr takes the whole path.
  const size_t hash = path.find('#');
  GameObject* obj = scene->FindPath(path.substr(0, hash));
  if (!obj) {
    error = "no object at path '" + path.substr(0, hash) + "'";
    return nullptr;
  }
  if (hash == std::string::npos) return obj;
  const std::string ref = path.substr(hash + 1);
  const size_t dot = ref.find('.');
  if (dot == std::string::npos) {
    error = "'" + path + "' should read PATH#COMPONENT.FIELD";
    return nullptr;
  }
  Component* c = obj->GetComponentByTypeName(ref.substr(0, dot));
  if (!c) {
    error = "no component '" + ref.substr(0, dot) + "' on '" + obj->path() + "'";
    return nullptr;
  }
  const FieldInfo* f = c->type().FindField(ref.substr(dot + 1)); // "list[2]" names one element
  if (!f || f->kind != FieldKind::Object) {
    error = "no object field '" + ref.substr(dot + 1) + "' on " + ref.substr(0, dot);
    return nullptr;
  }
  GameObject* target = std::get<GameObject*>(f->get(*c));
  if (!target) error = "field '" + ref + "' holds no object";
  return target;
}

ScriptRunner::ScriptRunner() {
  RegisterCoreCommands(*this);
  RegisterUiCommands(*this);
  RegisterRaceCommands(*this);
  RegisterMenuCommands(*this);
  RegisterFlowCommands(*this);
  RegisterStuntCommands(*this);
  RegisterWorldCommands(*this);
  RegisterReplayCommands(*this);
}

void ScriptRunner::AddCommand(std::string name, ScriptCommand command) {
  // A name added twice keeps the later command.
  commands_[std::move(name)] = std::move(command);
}

const ScriptCommand* ScriptRunner::FindCommand(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string. The returned
  // pointer stays valid as other commands are added.
  const auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptRunner::Tokenize(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  ok = true;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string tok;
    if (line[i] == '"') {
      // A quote groups only at the start of a word and has no escape: `"a b" c` gives two words,
      // but `x"a b"` splits at the blank.
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        ok = false;
        return out;
      }
      tok = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    out.push_back(std::move(tok));
  }
  return out;
}

int ScriptRunner::RunFile(const std::string& file, ScriptContext& context) {
  std::ifstream in(file);
  if (!in) {
    std::printf("FAIL %s:0: a readable script file, found none\n", file.c_str());
    std::printf("0 passed, 1 failed\n");
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return RunText(ss.str(), file, context);
}

int ScriptRunner::RunText(const std::string& text, const std::string& fileName, ScriptContext& context) {
  passed_ = failed_ = 0;
  // Drops lines logged earlier, so the script's first expect-log can't match them.
  LogCapture::Take();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    ++failed_;
    std::printf("FAIL %s:%d: %s\n", fileName.c_str(), number, why.c_str());
    std::fflush(stdout);
  };
  while (std::getline(lines, line)) {
    ++number;
    const size_t first = line.find_first_not_of(" \t\r");
    // Only a leading '#' makes a comment; further on it belongs to PATH#COMPONENT.FIELD. Skipping
    // blank lines also guarantees that args.front() below exists.
    if (first == std::string::npos || line[first] == '#') continue;
    bool ok = true;
    std::vector<std::string> args = Tokenize(line, ok);
    if (!ok) {
      fail("a closing double quote, found the end of the line");
      continue;
    }
    const std::string name = args.front();
    args.erase(args.begin());
    auto it = commands_.find(name);
    if (it == commands_.end()) {
      fail("a known command, found '" + name + "'");
      continue;
    }
    ScriptResult r;
    // A command that throws fails its own line, and the script carries on.
    try {
      r = it->second(context, args);
    } catch (const std::exception& e) {
      r = ScriptResult::Fail(std::string("the line to run, it stopped: ") + e.what());
    }
    // Done adds to neither count, so an action such as `frames` shows in the summary only if it
    // fails.
    if (r.kind == ScriptResult::Kind::Passed)
      ++passed_;
    else if (r.kind == ScriptResult::Kind::Failed)
      fail(r.message);
  }
  std::printf("%d passed, %d failed\n", passed_, failed_);
  std::fflush(stdout);
  return failed_ > 0 ? 1 : 0;
}

} // namespace rl::app
