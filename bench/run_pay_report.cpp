// Run pay report: what one single run pays on each stage, so that the menu's prices can be set against
// it. Each run is the real race scene, headless, with a first-run store (the stages' first milestones),
// driven by the balancing driver (gas held; while the front wheels are off the ground and the nose rises
// it brakes instead) through the keyboard, until the tank is dry, the driver dies or four minutes pass.
// Prints the coins the run pays (what the menu credits on the way home), its parts, the distance and
// the total on reaching 500, 1,000, 2,000 and 3,000 m (-1: not reached), per stage and vehicle, and the
// bonus a vs or battle win adds.
#include <cstdio>
#include <string>

#include "content/data/loader.h"
#include "content/scenes.h"
#include "foundation/prefs.h"
#include "menu/menu_rules.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "vehicle/truckk_yeni.h"

namespace {

constexpr float kFrame = 1.0f / 120;
constexpr int kLongest = 240 * 120; // frames
constexpr uint32_t kGround = (1u << 10) | (1u << 13) | (1u << 17);

struct Pay {
  int coins = 0;
  int picked = 0, flips = 0, milestones = 0; // the parts: coins picked up, flip awards, distance milestones
  int metres = 0;
  float seconds = 0;
  const char* end = "time";
  int at[4] = {-1, -1, -1, -1}; // the run's total when it first reached kMarks metres
};
constexpr int kMarks[4] = {500, 1000, 2000, 3000};

bool FrontOffGround(rl::Scene& s, const truckk_yeni& car) {
  for (size_t i = 2; i < car.Wheels.size(); ++i) {
    const rl::Transform* w = car.Wheels[i];
    const auto* c = w ? w->gameObject().GetComponent<rl::CircleCollider>() : nullptr;
    if (c && rl::Physics::Of(s).Raycast(w->position(), {0, -1, 0}, c->radius + 0.12f, kGround)) return false;
  }
  return true;
}

Pay Run(int stage, int vehicle, uint64_t seed) {
  prefs::DeleteAll();
  prefs::Current()->SetBatch(menu_rules::kFirstRunDefaults);
  prefs::SetInt(prefs::keys::BonusMap, 1);
  prefs::SetInt(prefs::keys::Kayit, 1);
  prefs::SetInt(prefs::keys::Varsayilan, vehicle);
  rl::Random::Seed(seed);
  rl::Input::Reset();
  rl::Engine engine;
  engine.onInput = [] { rl::Input::BeginFrame(); };
  RegisterAllScenes(engine);
  Pay pay;
  if (!engine.LoadSceneNow(stage)) return pay;
  rl::Scene& s = *engine.activeScene();
  auto* race = s.Find("Canvas")->GetComponent<oyunici>();
  s.Find("Canvas")->SendMessage("PlayToGamebutton", std::string("report"));
  for (int i = 0; i < 300; ++i) engine.Frame(kFrame); // the countdown
  for (int i = 0; i < kLongest; ++i) {
    truckk_yeni* car = race->player ? race->player->GetComponent<truckk_yeni>() : nullptr;
    auto* body = race->player ? race->player->GetComponent<rl::Rigidbody>() : nullptr;
    const bool save = car && body && FrontOffGround(s, *car) && body->angularVelocity().z > 0.05f;
    rl::Input::SetKey(rl::Key::Right, !save);
    rl::Input::SetKey(rl::Key::Left, save);
    engine.Frame(kFrame);
    pay.seconds = static_cast<float>(i) * kFrame;
    for (int m = 0; m < 4; ++m) {
      if (pay.at[m] < 0 && race->mesafe >= kMarks[m]) pay.at[m] = race->earnedTotalCoin;
    }
    if (race->olme) {
      pay.end = "crash";
      break;
    }
    if (race->benzindip || (car && car->Benzin <= 0)) {
      pay.end = "fuel";
      break;
    }
  }
  // The vehicle may roll on a little once dry; what the menu credits is the total when the player leaves.
  for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  pay.coins = race->earnedTotalCoin;
  pay.picked = race->puan;
  pay.flips = race->award;
  pay.milestones = race->distancecoinss;
  pay.metres = race->mesafe;
  rl::Input::Reset();
  return pay;
}

} // namespace

int main() {
  rl::LogCapture::SetEcho(false);
  std::printf("One single run per stage and vehicle (balancing driver, first milestones), two seeds each\n");
  std::printf("%-8s %-10s %8s %8s %8s %11s %8s %8s %-6s %8s %8s %8s %8s\n", "stage", "vehicle", "coins", "picked",
              "flips", "milestones", "metres", "seconds", "ends", "@500m", "@1000m", "@2000m", "@3000m");
  for (int stage = 1; stage <= 5; ++stage) {
    for (const int vehicle : {0, 3}) {
      for (const uint64_t seed : {7u, 8u}) {
        const Pay p = Run(stage, vehicle, seed);
        std::printf("%-8s %-10s %8d %8d %8d %11d %8d %8.1f %-6s %8d %8d %8d %8d\n", StageDefOf(stage).title.c_str(),
                    PlayerVehicleDefs()[static_cast<size_t>(vehicle)].name.c_str(), p.coins, p.picked, p.flips,
                    p.milestones, p.metres, p.seconds, p.end, p.at[0], p.at[1], p.at[2], p.at[3]);
      }
    }
  }
  std::printf("\nA won race adds: vs");
  for (int stage = 1; stage <= 5; ++stage) std::printf(" %d", race::StageBonus(1, stage));
  std::printf(", battle");
  for (int stage = 1; stage <= 5; ++stage) std::printf(" %d", race::StageBonus(2, stage));
  std::printf("\n");
  return 0;
}
