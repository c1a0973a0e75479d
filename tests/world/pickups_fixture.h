#pragma once
// The race manager's pickup fields on a fixture scene: the player's vehicle (its drive switched off) with
// its pickup sound, the start point, the coin label in an animated holder, the coin effect and the gem
// counter panel; and flat ground on the terrain layer.
#include "platform/audio.h"
#include "platform/tween.h"
#include "vehicle/truckk_yeni.h"
#include "world/world_fixture.h"

namespace world_test {

struct Pickups : World {
  rl::GameObject* vehicle = nullptr;
  rl::GameObject* chassis = nullptr;
  rl::Rigidbody* body = nullptr;
  rl::AudioSource* coinSound = nullptr;
  rl::Animation* labelPulse = nullptr;
  rl::Animation* effectPulse = nullptr;
  rl::Text* gemCount = nullptr;

  explicit Pickups(int mode = 0, int tur = 0) : World(1, mode, tur) {
    rl::GameObject& ground = s->CreateObject("ground");
    ground.SetLayer(10);
    ground.AddComponent<rl::ChainCollider>().points = {{-100, 0}, {300, 0}};

    vehicle = &s->CreateObject("vehicle");
    vehicle->SetTag("Player");
    vehicle->transform().SetPosition({-50, 20, 0});
    body = &vehicle->AddComponent<rl::Rigidbody>();
    body->SetKinematic(true);
    chassis = &s->CreateObject("Chassis", &vehicle->transform());
    chassis->transform().SetLocalPosition({0.5f, 0.3f, 0});
    auto& drive = vehicle->AddComponent<truckk_yeni>();
    drive.SetEnabled(false);
    rl::GameObject& sound = s->CreateObject("coin_ses", &chassis->transform());
    coinSound = &sound.AddComponent<rl::AudioSource>();
    coinSound->clip = rl::GetClip("coin");
    drive.coin_ses = &sound;
    race->player = vehicle;

    rl::GameObject& start = s->CreateObject("SpawnDot1");
    start.transform().SetPosition({0, 1.2f, 0});
    race->spawn_vs_1 = &start;

    rl::GameObject& pill = s->CreateObject("CoinPill", &canvas->transform());
    labelPulse = &pill.AddComponent<rl::Animation>();
    labelPulse->clip = "pulse";
    race->wonCoinText = &s->CreateObject("wonCoinText", &pill.transform()).AddComponent<rl::Text>();

    rl::GameObject& effect = s->CreateObject("CoinSpawnEffect");
    effect.transform().SetPosition({-1000, -1000, 0});
    effectPulse = &s->CreateObject("Pulse", &effect.transform()).AddComponent<rl::Animation>();
    effectPulse->clip = "pulse";
    race->coinSpawnObject = &effect;

    rl::GameObject& panel = s->CreateObject("toplanan_particle", &canvas->transform());
    s->CreateObject("Icons", &panel.transform());
    gemCount = &s->CreateObject("Count", &panel.transform()).AddComponent<rl::Text>();
    gemCount->SetText("0");
    race->toplanan_particle = &panel;
  }

  /// A collider on `layer` to hand to a pickup's trigger.
  rl::Collider& PartOn(int layer) { return *Part({-80, 40, 0}, layer).GetComponent<rl::Collider>(); }
};

} // namespace world_test
