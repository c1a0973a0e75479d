#include "foundation/scene_flow/loading.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/prefs.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

struct StageRow {
  int scene;
  std::initializer_list<int> stages;
};
// The table names scenes 7 and 8, which the game does not have: load() refuses those.
const std::array<StageRow, 8> kStageScenes{{
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 22}},
    {2, {16, 21, 35}},
    {3, {17, 26, 30}},
    {4, {13, 23}},
    {5, {28, 33}},
    {6, {15, 25, 29, 31}},
    {7, {14, 18, 24, 27, 32}},
    {8, {19, 20, 34}},
}};

} // namespace

int loading::SceneOfStage(int stage) {
  for (const StageRow& row : kStageScenes) {
    if (std::find(row.stages.begin(), row.stages.end(), stage) != row.stages.end()) return row.scene;
  }
  return 0;
}

void loading::Start() {
  if (prefs::GetInt("oyun_modu") == 1) {
    const int stage = prefs::GetInt("Seviye");
    if (const int scene = SceneOfStage(stage); scene != 0) {
      prefs::SetInt("oyun_modu", 2);
      StartCoroutine(load(scene));
    }
  }
  // Each test reads the key again, so at most one of these fires after the stage table.
  static constexpr std::array<std::pair<int, int>, 3> kModeSteps{{{3, 4}, {5, 6}, {7, 8}}};
  for (const auto& [from, to] : kModeSteps) {
    if (prefs::GetInt("oyun_modu") != from) continue;
    prefs::SetInt("oyun_modu", to);
    StartCoroutine(load(1));
  }
}

rl::Task loading::load(int scene) {
  co_await rl::NextFrame();
  rl::Engine& engine = rl::Engine::Get();
  if (!engine.HasScene(std::to_string(scene))) {
    rl::Log("loading: there is no scene " + std::to_string(scene) + " to load; staying here");
    co_return;
  }
  prefs::SetInt("Sahne", scene);
  const std::shared_ptr<rl::AsyncLoad> op = engine.LoadSceneAsync(scene);
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    // A built scene reports 0.9 x steps / steps, which float rounding can leave a hair under 0.9.
    const float progress = op->nextStep().empty() ? 0.9f : op->progress();
    Show(progress);
    if (progress == 0.9f) op->allowSceneActivation = true;
    co_await rl::NextFrame();
  }
}

void loading::Show(float progress) {
  const float p = std::clamp(progress / 0.9f, 0.0f, 1.0f) * 100;
  if (rl::Image* img = full.get()) {
    if (auto* r = img->GetComponent<rl::RectTransform>()) r->sizeDelta.x = p;
  }
  if (rl::Text* t = teext.get()) t->SetText(std::to_string(static_cast<int>(p)) + "%");
}

void loading::Bind(rl::Binder<loading>& b) {
  b.field("full", &loading::full).field("teext", &loading::teext).handler("load", &loading::load);
}
