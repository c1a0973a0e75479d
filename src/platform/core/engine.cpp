#include "platform/engine.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "platform/log.h"
#include "platform/time.h"

namespace rl {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
  if (g_engine) Log("Engine: a second engine replaces the first.");
  g_engine = this;
  Time::Reset();
}

Engine::~Engine() {
  asyncLoads_.clear();
  active_.reset();
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() { return *g_engine; }
Engine* Engine::TryGet() { return g_engine; }

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  std::erase_if(scenes_, [&](const Entry& e) { return e.buildIndex == buildIndex; });
  scenes_.push_back(Entry{buildIndex, std::move(name), std::move(build)});
}

const Engine::Entry* Engine::FindEntry(int buildIndex) const {
  for (const Entry& e : scenes_) {
    if (e.buildIndex == buildIndex) return &e;
  }
  return nullptr;
}

int Engine::FindScene(std::string_view key) const {
  for (const Entry& e : scenes_) {
    if (e.name == key) return e.buildIndex;
  }
  int n = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec == std::errc() && end == key.data() + key.size() && FindEntry(n)) return n;
  return -1;
}

std::string Engine::SceneName(int buildIndex) const {
  const Entry* e = FindEntry(buildIndex);
  return e ? e->name : std::string();
}

std::unique_ptr<Scene> Engine::Build(const Entry& e) {
  auto scene = std::make_unique<Scene>(e.name, e.buildIndex);
  if (e.build) e.build(*scene);
  return scene;
}

void Engine::Activate(std::unique_ptr<Scene> next) {
  if (active_) {
    active_->MoveKeptObjectsTo(*next);
    active_.reset();
  }
  active_ = std::move(next);
  active_->Awaken();
  if (onSceneLoaded) onSceneLoaded(*active_);
}

void Engine::LoadScene(int buildIndex) {
  if (!FindEntry(buildIndex)) {
    Log("LoadScene: no scene with build index " + std::to_string(buildIndex) + ".");
    return;
  }
  if (inFrame_) pendingLoad_ = buildIndex;
  else LoadSceneNow(buildIndex);
}

bool Engine::LoadSceneNow(int buildIndex) {
  const Entry* e = FindEntry(buildIndex);
  if (!e) {
    Log("LoadScene: no scene with build index " + std::to_string(buildIndex) + ".");
    return false;
  }
  Activate(Build(*e));
  return true;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncLoad>();
  if (!FindEntry(buildIndex)) {
    Log("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex) + ".");
    op->done_ = true;
    return op;
  }
  op->buildIndex_ = buildIndex;
  asyncLoads_.push_back(op);
  return op;
}

Scene& Engine::NewEmptyScene(std::string name, int buildIndex) {
  Activate(std::make_unique<Scene>(std::move(name), buildIndex));
  return *active_;
}

void Engine::ProcessLoads() {
  if (pendingLoad_) {
    const int index = *pendingLoad_;
    pendingLoad_.reset();
    asyncLoads_.clear();
    LoadSceneNow(index);
    return;
  }
  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    AsyncLoad& op = *asyncLoads_[i];
    if (!op.staged_) {
      // Built one frame after the request, then held until activation is allowed.
      op.staged_ = Build(*FindEntry(op.buildIndex_));
      op.progress_ = 0.9f;
      continue;
    }
    if (!op.allowSceneActivation) continue;
    auto keep = asyncLoads_[i];
    asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
    keep->progress_ = 1;
    keep->done_ = true;
    Activate(std::move(keep->staged_));
    return;
  }
}

void Engine::Frame(float dt) {
  Time::State& t = Time::s_;
  if (!(dt >= 0)) dt = 0;
  inFrame_ = true;
  t.unscaledDeltaTime = dt;
  t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.smoothDeltaTime = firstFrame_ ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
  firstFrame_ = false;
  t.time += t.deltaTime;
  t.realTime += dt;
  ++t.frameCount;

  if (onInput) onInput();
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  if (Scene* s = active_.get()) {
    const auto t0 = Clock::now();
    accumulator_ += t.deltaTime;
    while (accumulator_ >= t.fixedDeltaTime) {
      accumulator_ -= t.fixedDeltaTime;
      t.fixedTime += t.fixedDeltaTime;
      t.inFixedStep = true;
      s->FixedStep();
      t.inFixedStep = false;
    }
    s->AfterFixedSteps(static_cast<float>(accumulator_ / t.fixedDeltaTime));
    const auto t1 = Clock::now();
    s->Update();
    s->RunSequences();
    s->LateUpdate();
    s->BeforeRender();
    const auto t2 = Clock::now();
    if (onRender) onRender(*s);
    const auto t3 = Clock::now();
    s->EndOfFrame();
    cost_ = {ms(t0, t1), ms(t1, t2), ms(t2, t3)};
  }
  inFrame_ = false;
  ProcessLoads();
}

void SceneManager::LoadScene(std::string_view name) {
  const int index = Engine::Get().FindScene(name);
  if (index < 0) {
    Log("LoadScene: no scene named '" + std::string(name) + "'.");
    return;
  }
  Engine::Get().LoadScene(index);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  return Engine::Get().LoadSceneAsync(Engine::Get().FindScene(name));
}

} // namespace rl
