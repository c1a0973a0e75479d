// Engine: the scene list, building scenes (at once or a step per frame) and activating them.
#include <charconv>
#include <sstream>

#include "platform/dispatch.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/replay_recorder.h"

namespace rl {

SceneBuilder& SceneBuilder::Step(std::string name, std::function<void(Scene&)> run) {
  steps_.push_back({std::move(name), std::move(run)});
  return *this;
}

void SceneBuilder::operator()(Scene& scene) const {
  for (const BuildStep& step : steps_) {
    if (step.run) step.run(scene);
  }
}

std::string_view AsyncLoad::nextStep() const {
  // Gives an empty name for a failed request, which has no entry, and once all steps are done.
  if (!entry_ || built()) return {};
  return entry_->build.steps()[stepsDone_].name;
}

// Testing staged_ first protects entry_, which is null on a failed request. It also means that a
// scene without steps counts as built only once its Scene exists.
bool AsyncLoad::built() const { return staged_ && stepsDone_ >= entry_->build.steps().size(); }

// ---- the scene list ----

void Engine::Register(SceneEntry entry) { scenes_.push_back(std::make_shared<const SceneEntry>(std::move(entry))); }

// Replaces an earlier entry with the same index. Loads under way hold their own pointer to the old
// entry and finish with it.
void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  std::erase_if(scenes_, [&](const EntryPtr& e) { return e->buildIndex == buildIndex; });
  Register(SceneEntry{buildIndex, std::move(name), std::move(build)});
}

// Replaces by name, which also removes a numbered scene of that name. The new entry gets index -1,
// which FindEntry does not match by number.
void Engine::RegisterScene(std::string name, SceneBuilder build) {
  std::erase_if(scenes_, [&](const EntryPtr& e) { return e->name == name; });
  Register(SceneEntry{-1, std::move(name), std::move(build)});
}

Engine::EntryPtr Engine::FindEntry(int buildIndex) const {
  if (buildIndex < 0) return nullptr;
  for (const EntryPtr& e : scenes_) {
    if (e->buildIndex == buildIndex) return e;
  }
  return nullptr;
}

// Names win over numbers: "2" finds a scene named "2" before build index 2. The whole key must be
// a number, so "2b" matches by name or not at all.
Engine::EntryPtr Engine::FindEntry(std::string_view key) const {
  for (const EntryPtr& e : scenes_) {
    if (e->name == key) return e;
  }
  int n = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec == std::errc() && end == key.data() + key.size()) return FindEntry(n);
  return nullptr;
}

// Returns -1 for an unknown scene and also for one registered without an index; HasScene tells the
// two apart.
int Engine::FindScene(std::string_view key) const {
  const EntryPtr e = FindEntry(key);
  return e ? e->buildIndex : -1;
}

bool Engine::HasScene(std::string_view key) const { return FindEntry(key) != nullptr; }

std::string Engine::SceneName(int buildIndex) const {
  const EntryPtr e = FindEntry(buildIndex);
  return e ? e->name : std::string();
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> out;
  for (const EntryPtr& e : scenes_) out.push_back(e->name);
  return out;
}

// ---- requests ----

void Engine::RequestLoad(EntryPtr entry) { pendingLoad_ = std::move(entry); }

// Just records the request. A later one replaces it, while an unknown index leaves an earlier
// request standing.
void Engine::LoadScene(int buildIndex) {
  EntryPtr e = FindEntry(buildIndex);
  if (!e) {
    Log("LoadScene: no scene with build index " + std::to_string(buildIndex) + ".");
    return;
  }
  RequestLoad(std::move(e));
}

void Engine::LoadScene(std::string_view key) {
  EntryPtr e = FindEntry(key);
  if (!e) {
    Log("LoadScene: no scene named '" + std::string(key) + "'.");
    return;
  }
  RequestLoad(std::move(e));
}

std::shared_ptr<AsyncLoad> Engine::RequestAsync(EntryPtr entry, std::string_view asked) {
  auto op = std::make_shared<AsyncLoad>();
  // An unknown scene gives an operation that is already done, so code waiting on it does not wait
  // forever.
  if (!entry) {
    Log("LoadSceneAsync: no scene '" + std::string(asked) + "'.");
    op->done_ = true;
    return op;
  }
  op->entry_ = std::move(entry);
  asyncLoads_.push_back(op);
  return op;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
  return RequestAsync(FindEntry(buildIndex), std::to_string(buildIndex));
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(std::string_view key) { return RequestAsync(FindEntry(key), key); }

bool Engine::LoadNow(const EntryPtr& entry, std::string_view asked) {
  if (!entry) {
    Log("LoadSceneNow: no scene '" + std::string(asked) + "'.");
    return false;
  }
  if (busy()) {
    Log("LoadSceneNow: refused for '" + entry->name +
        "' while a frame or a dispatch is running; LoadScene carries it out at the frame boundary.");
    return false;
  }
  // Drops an older request that would otherwise replace this scene. It is done before Build, so a
  // LoadScene made during the build or by Awake is kept.
  pendingLoad_.reset();
  Activate(Build(*entry));
  return true;
}

bool Engine::LoadSceneNow(int buildIndex) { return LoadNow(FindEntry(buildIndex), std::to_string(buildIndex)); }
bool Engine::LoadSceneNow(std::string_view key) { return LoadNow(FindEntry(key), key); }

Scene& Engine::NewEmptyScene(std::string name, int buildIndex) {
  Activate(std::make_unique<Scene>(std::move(name), buildIndex));
  return *active_;
}

// ---- building and activation ----

namespace {
void LogWiring(const Scene& scene) {
  for (const std::string& line : scene.UnsetReferences()) Log(line);
}
} // namespace

// Fixes the random state a build starts from. A state set in nextBuildRandom_ is used once;
// without one, or if it is unreadable, the current state stands. The snapshot is taken after that,
// so it matches what the build will draw from.
void Engine::TakeBuildRandom(const SceneEntry& e) {
  if (nextBuildRandom_ && !Random::RestoreState(*nextBuildRandom_)) Log("Engine: a build's random state is unreadable.");
  nextBuildRandom_.reset();
  lastBuildRandom_ = Random::SaveState();
  if (recorder_) recorder_->BuildStarts(e.name, e.buildIndex, lastBuildRandom_);
}

std::unique_ptr<Scene> Engine::Build(const SceneEntry& e) {
  auto scene = std::make_unique<Scene>(e.name, e.buildIndex);
  TakeBuildRandom(e);
  {
    const DispatchScope building;
    e.build(*scene);
  }
  LogWiring(*scene);
  return scene;
}

// Kept objects must move before the old scene is reset, or they would be destroyed with it.
// active_ already points at the new scene when its components wake, and onSceneLoaded comes last.
void Engine::Activate(std::unique_ptr<Scene> next) {
  const DispatchScope swapping; // the old scene's OnDestroy and the new one's Awake run now
  if (active_ && recorder_) recorder_->Leaving(*active_);
  if (active_) {
    active_->MoveKeptObjectsTo(*next);
    active_.reset();
  }
  active_ = std::move(next);
  if (recorder_) recorder_->Activated(*active_);
  active_->Awaken();
  if (onSceneLoaded) onSceneLoaded(*active_);
}

void Engine::StepAsyncLoads() {
  // By index, because a step may request another load and grow the list. op refers to the
  // AsyncLoad itself, so it stays valid when that happens.
  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    AsyncLoad& op = *asyncLoads_[i];
    const std::vector<BuildStep>& steps = op.entry_->build.steps();
    if (!op.built()) {
      // One step per frame, the first in the frame the load was asked for; activation comes at a later
      // boundary than the last step.
      if (!op.staged_) {
        op.staged_ = std::make_unique<Scene>(op.entry_->name, op.entry_->buildIndex);
        TakeBuildRandom(*op.entry_);
        // Gives this load its own engine, starting from the snapshot just taken.
        std::istringstream state(lastBuildRandom_);
        state >> op.random_;
      }
      if (op.stepsDone_ < steps.size()) {
        const DispatchScope building;
        // The step draws from the load's own engine, and the second swap puts the shared one back.
        // Draws made by the running scene between steps therefore do not change what the build
        // produces.
        Random::Swap(op.random_);
        if (const BuildStep& step = steps[op.stepsDone_]; step.run) step.run(*op.staged_);
        Random::Swap(op.random_);
        ++op.stepsDone_;
      }
      // Building accounts for the first 0.9: with three steps progress reads 0.3, 0.6 and 0.9, and
      // the fourth call at the earliest activates the scene and sets 1.
      op.progress_ = steps.empty() ? 0.9f : 0.9f * static_cast<float>(op.stepsDone_) / static_cast<float>(steps.size());
      if (op.built()) LogWiring(*op.staged_);
      continue;
    }
    if (!op.allowSceneActivation) continue;
    // Holds the operation after it leaves the list. It is removed before Activate because handlers
    // run there may request further loads.
    auto keep = asyncLoads_[i];
    asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
    keep->progress_ = 1;
    keep->done_ = true;
    Random::Swap(keep->random_); // the new scene goes on drawing where its build left off
    Activate(std::move(keep->staged_));
    // One activation per call; loads further down the list wait for the next one.
    return;
  }
}

} // namespace rl
