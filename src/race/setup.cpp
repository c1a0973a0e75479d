// Race set-up: reads the hand-over keys, picks and places the vehicles for the mode, applies the fitted
// upgrades and leaves the run in its pre-race state.
#include <algorithm>
#include <string>

#include "foundation/notification_center.h"
#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "race/oyunici_class.h"
#include "race/race_rules.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/truckk_yeni.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

constexpr int kCharacters = 7; // character indices 0 to 6

int ChildCount(rl::GameObject* o) { return o ? o->transform().childCount() : 0; }

truckk_yeni* VehicleOf(rl::GameObject* o) { return o ? o->GetComponent<truckk_yeni>() : nullptr; }

/// Moves a vehicle root to a start point. Its parts are touched too, so bodies of child objects follow the
/// code move rather than keeping their old pose.
void MoveTo(rl::GameObject* vehicle, rl::GameObject* spot) {
  if (!vehicle || !spot) return;
  vehicle->transform().SetPosition(spot->transform().position());
  std::vector<rl::Transform*> stack(vehicle->transform().children().begin(), vehicle->transform().children().end());
  while (!stack.empty()) {
    rl::Transform* t = stack.back();
    stack.pop_back();
    t->SetLocalPosition(t->localPosition());
    for (rl::Transform* c : t->children()) stack.push_back(c);
  }
}

/// Draws an opponent index from a row, bounds inclusive.
int Draw(const race::DrawRow& row) { return rl::Random::Range(row.lo, row.hi + 1); }

/// Tuning values of the player vehicle before upgrades; opponents are drawn around these.
struct BaseTuning {
  float ang = 40, kuv = 80, fric = 1.5f;
};

void Randomise(truckk_yeni* bot, const BaseTuning& p, const race::OffsetRow& row, int k) {
  if (!bot) return;
  bot->MaxAngularVel = rl::Random::Range(p.ang + row.angLo, p.ang + row.angHi);
  bot->kuvvet = rl::Random::Range(p.kuv + row.kuvLo, p.kuv + row.kuvHi);
  bot->dynamicFrictionValue = rl::Random::Range(p.fric + row.fricLo, p.fric + row.fricHi);
  if (row.setsCarId) bot->carID = k;
}

void SetWheelSounds(rl::GameObject* vehicle, bool on) {
  truckk_yeni* v = VehicleOf(vehicle);
  if (!v) return;
  for (rl::Transform* w : v->Wheels) {
    if (!w) continue;
    if (auto* src = w->gameObject().GetComponent<rl::AudioSource>()) src->SetEnabled(on);
  }
}

/// A stored vehicle or character index outside the scene's list falls back to 0.
int CheckedIndex(std::string_view key, int value, int count) {
  if (value >= 0 && value < count) return value;
  rl::Log("oyunici: saved " + std::string(key) + " " + std::to_string(value) + " is out of range 0.." +
          std::to_string(count - 1) + "; using 0.");
  return 0;
}

} // namespace

void oyunici::Awake() {
  // 1. reward messages of the hub
  NotificationCenter* hub = NotificationCenter::DefaultCenter(scene());
  // The fuel offer and the pre-race bonus are paid by a video too, and a video not watched to its end says so.
  for (const char* name : {"OyuniciNitro", "OyuniciMagnet", "Oyunici4WD", "OyuniciGet2X", "OyuniciBenzin",
                           "OyuniciRandomReward", "OnFailedAd"})
    hub->AddObserver(this, name);

  // 2. scene lookups
  rl::Scene& s = scene();
  ses3 = s.Find(names::StartSoundThree);
  ses2 = s.Find(names::StartSoundTwo);
  ses1 = s.Find(names::StartSoundOne);
  sesgo = s.Find(names::StartSoundGo);
  spawn_single = s.Find(names::SpawnDot1);
  spawn_vs_1 = spawn_single;
  spawn_vs_2 = s.Find(names::SpawnDot3);
  if (!araclar_yapay) araclar_yapay = s.FindWithTag(tags::araclar_yapay);
  if (!Araba) Araba = s.FindWithTag(tags::Araba);
  if (!BackroundGameSounds) BackroundGameSounds = s.FindWithTag(tags::BackroundGameSounds);
  if (!NitroVolume) {
    NitroVolume = s.Find(names::NitroVolume);
    if (NitroVolume) NitroVolume->SetActive(false);
  }

  // 3.
  TreeIndex = rl::Random::Range(0, 4);
  gameSoundIndex = 0;
  mesafe = 0;
  // The first piece is dressed before Start runs: it must not read the previous run's distance.
  carDistanceCounter = 0;
  if (rl::GameObject* label = ChildObject(toplanan_particle, 1)) {
    if (auto* t = label->GetComponent<rl::Text>()) t->SetText("0");
  }
  // 4. and 5.
  Scene_val = s.buildIndex();
  rl::Time::SetTargetFrameRate(120);
  kontrol = true;
  olme = false;
  rl::Time::SetTimeScale(1);

  // 6.
  Oyun_modu = prefs::GetInt(keys::Oyun_modu);
  if (playButtonPanel) playButtonPanel->SetActive(true);

  // 7. the player's vehicle
  const int vehicles = ChildCount(Araba);
  varsayilan_arac = prefs::GetInt(keys::Varsayilan);
  if (vehicles > 0) varsayilan_arac = CheckedIndex(keys::Varsayilan, varsayilan_arac, vehicles);
  player = ChildObject(Araba, varsayilan_arac);
  for (int i = 0; i < vehicles; ++i) {
    if (i != varsayilan_arac) ChildObject(Araba, i)->SetActive(false);
  }
  if (player) player->SetActive(true);
  if (rl::Rigidbody* rb = playerBody()) runningMass_ = rb->mass();
  // The wheels' rest poses, for putting them back at start and on revival.
  if (truckk_yeni* v = playerVehicle(); v && temp_pos_wheel.empty()) {
    for (rl::Transform* w : v->Wheels) {
      temp_pos_wheel.push_back(w ? w->localPosition() : glm::vec3(0.0f));
      temp_rot_wheel.push_back(w ? w->localRotation() : glm::identity<glm::quat>());
    }
  }

  // 8. the tutorial run starts by itself
  if (prefs::GetInt(keys::BonusMap) == 0) {
    if (rl::GameObject* overlay = tutorialOverlay()) {
      if (auto* g = overlay->GetComponent<rl::CanvasGroup>()) g->alpha = 1;
    }
    if (playButtonPanel) playButtonPanel->SetActive(false);
    Invoke("Startsoundkapat", 0.5f);
    Invoke("BonusCounterStart", 7.0f);
  }

  // 9.
  PlaceVehicles();

  // 10. chassis and driver
  Chassis = ChildObject(player, 0);
  arac_karakteri = s.FindWithTag(tags::karakter_Arac);
  if (arac_karakteri) {
    const int wanted = prefs::GetInt(keys::Varsayilan_kar);
    if (auto* driver = arac_karakteri->GetComponent<adam_oldu>()) {
      for (rl::GameObject* holder : {driver->adam_son, driver->adam2, driver->adam3}) {
        // The holder's children past the seven characters (its follow point) are no character.
        const int n = std::min(ChildCount(holder), kCharacters);
        if (n == 0) continue;
        const int character = CheckedIndex(keys::Varsayilan_kar, wanted, n);
        // Only the chosen character is shown: the template shows character 0, which must not stay
        // beside another choice.
        for (int i = 0; i < n; ++i) ChildObject(holder, i)->SetActive(i == character);
      }
    }
  }

  // 11.
  ApplyUpgrades();

  // 12.
  if (gas_ust) gas_ust->SetActive(false);
  if (fren_ust) fren_ust->SetActive(false);
  isgas = false;

  // 13. opponents stay quiet until baslangic
  if (Oyun_modu == 1) {
    SetWheelSounds(_2PModeBotCar, false);
  } else if (Oyun_modu == 2) {
    for (rl::GameObject* car : _4PModeCars) SetWheelSounds(car, false);
  }

  // 14.
  Invoke("baslangic", 0.3f);
  if (gamePlayPanel) gamePlayPanel->SetActive(false);
}

void oyunici::PlaceVehicles() {
  const int mode = prefs::GetInt(keys::Oyun_modu);
  truckk_yeni* pv = playerVehicle();
  BaseTuning base;
  if (pv) base = {pv->MaxAngularVel, pv->kuvvet, pv->dynamicFrictionValue};
  const int bots = ChildCount(araclar_yapay);
  const auto deactivateBotsExcept = [&](int keep) {
    for (int i = 0; i < bots; ++i) {
      if (i != keep) ChildObject(araclar_yapay, i)->SetActive(false);
    }
  };
  // Rows exist for vehicles 0 to 10 only; another index races computer vehicle 0.
  const bool hasRow = varsayilan_arac >= 0 && varsayilan_arac < static_cast<int>(race::kVsDraw.size());

  switch (mode) {
    case 0:
      MoveTo(player, spawn_single);
      deactivateBotsExcept(-1);
      break;
    case 1: {
      if (yaris_mesafeleri) yaris_mesafeleri->SetActive(true);
      MoveTo(player, spawn_vs_1);
      const int k = hasRow ? Draw(race::kVsDraw[static_cast<size_t>(varsayilan_arac)]) : 0;
      deactivateBotsExcept(k);
      _2PModeBotCar = ChildObject(araclar_yapay, k);
      if (_2PModeBotCar) {
        _2PModeBotCar->SetActive(true);
        MoveTo(_2PModeBotCar, spawn_vs_2);
        Randomise(VehicleOf(_2PModeBotCar), base, race::kVsOffsets, k);
      } else {
        rl::Log("oyunici: no computer vehicle " + std::to_string(k) + " for the vs race.");
      }
      break;
    }
    case 2: {
      if (yaris_mesafeleri_bat) yaris_mesafeleri_bat->SetActive(true);
      MoveTo(player, spawn_battle[0]);
      deactivateBotsExcept(0);
      const race::DrawRow row =
          hasRow ? race::kBattleDraw[static_cast<size_t>(varsayilan_arac)] : race::kBattleDraw.back();
      const int k1 = hasRow ? Draw(row) : 0;
      _2PModeBotCar = ChildObject(araclar_yapay, k1);
      if (_2PModeBotCar) {
        _2PModeBotCar->SetActive(true);
        Randomise(VehicleOf(_2PModeBotCar), base, race::kBattleFirstOffsets, k1);
        MoveTo(_2PModeBotCar, spawn_battle[1]);
      }
      _4PModeCars[0] = _2PModeBotCar;
      for (int slot = 1; slot <= 2; ++slot) {
        // Redraw until an unused vehicle comes up; a scene with too few vehicles in the row takes the
        // first free one instead of drawing forever.
        int k = -1;
        for (int attempt = 0; attempt < 1000 && k < 0; ++attempt) {
          const int c = Draw(row);
          rl::GameObject* o = ChildObject(araclar_yapay, c);
          if (o && !o->activeSelf()) k = c;
        }
        for (int c = row.lo; c <= row.hi && k < 0; ++c) {
          rl::GameObject* o = ChildObject(araclar_yapay, c);
          if (o && !o->activeSelf()) k = c;
        }
        rl::GameObject* car = k >= 0 ? ChildObject(araclar_yapay, k) : nullptr;
        if (!car) {
          rl::Log("oyunici: no free computer vehicle for battle opponent " + std::to_string(slot + 1) + ".");
          continue;
        }
        car->SetActive(true);
        MoveTo(car, spawn_battle[static_cast<size_t>(slot + 1)]);
        _4PModeCars[static_cast<size_t>(slot)] = car;
        Randomise(VehicleOf(car), base, race::kBattleOtherOffsets, k);
      }
      _4PModeCars[3] = player;
      break;
    }
    case 6: {
      tur = prefs::GetInt(keys::Tur);
      mission_deger = prefs::GetInt(keys::Mission);
      oyun_zaman = static_cast<float>(prefs::GetInt(keys::oyun_zaman));
      yol_metre = prefs::GetInt(keys::yol_metre);
      point = prefs::GetInt(keys::coins);
      particle = prefs::GetInt(keys::particle);
      const int n = prefs::ClampInt(static_cast<long long>(mission_deger) + 1);
      const auto describe = [&] {
        if (missionPropertyText)
          missionPropertyText->SetText(race::MissionDescription(tur, n, point, oyun_zaman, yol_metre, particle));
      };
      const auto showCounter = [&](int icon) {
        if (!toplanan_particle) return;
        toplanan_particle->SetActive(true);
        rl::GameObject* icons = ChildObject(toplanan_particle, 0);
        if (rl::GameObject* i = ChildObject(icons, icon)) i->SetActive(true);
      };
      // The clock shows the time allowed until it starts counting.
      const race::ClockParts clock = race::MissionClock(oyun_zaman);
      if (panel_dakika) panel_dakika->SetText(clock.minutes);
      if (panel_saniye) panel_saniye->SetText(clock.seconds);
      if (panel_salise) panel_salise->SetText(clock.hundredths);
      switch (tur) {
        case 1:
          showCounter(0);
          if (missionTimerPanel) missionTimerPanel->SetActive(true);
          describe();
          MoveTo(player, spawn_single);
          deactivateBotsExcept(-1);
          break;
        case 2: {
          if (yaris_mesafeleri) yaris_mesafeleri->SetActive(true);
          describe();
          MoveTo(player, spawn_vs_1);
          int k = prefs::GetInt(keys::Yapay_select);
          if (bots > 0) k = CheckedIndex(keys::Yapay_select, k, bots);
          deactivateBotsExcept(k);
          _2PModeBotCar = ChildObject(araclar_yapay, k);
          if (_2PModeBotCar) {
            _2PModeBotCar->SetActive(true);
            Randomise(VehicleOf(_2PModeBotCar), base, race::kMissionRaceOffsets, k);
            MoveTo(_2PModeBotCar, spawn_vs_2);
          }
          break;
        }
        case 3:
          if (missionTimerPanel) missionTimerPanel->SetActive(true);
          describe();
          MoveTo(player, spawn_single);
          deactivateBotsExcept(-1);
          break;
        case 4:
          MoveTo(player, spawn_single);
          describe();
          deactivateBotsExcept(-1);
          break;
        case 5:
          showCounter(1);
          describe();
          if (missionTimerPanel) missionTimerPanel->SetActive(true);
          MoveTo(player, spawn_single);
          deactivateBotsExcept(-1);
          break;
        default:
          // An unknown mission type places nothing, like an unknown mode.
          rl::LogOnce("oyunici-tur", "oyunici: mission type " + std::to_string(tur) + " is unknown.");
          break;
      }
      break;
    }
    default:
      // Another mode value places nothing: the vehicles keep their scene positions and states.
      rl::LogOnce("oyunici-mode", "oyunici: mode " + std::to_string(mode) + " places no vehicles.");
      break;
  }
}

void oyunici::ApplyUpgrades() {
  truckk_yeni* v = playerVehicle();
  if (!v) return;
  // The vehicle actually raced: a stored index outside the list has fallen back to vehicle 0.
  const int index = varsayilan_arac;
  const auto level = [&](int track) {
    return prefs::GetInt(prefs::Indexed(keys::kCurrentUpg[static_cast<size_t>(track - 1)], index));
  };
  v->MaxAngularVel += race::UpgradeAmount(1, level(1));
  if (level(2) != 0) {
    // Each joint carries an equal share of its hull.
    const float share = 1.0f / static_cast<float>(v->suspansion.size());
    for (rl::WheelJoint* j : v->suspansion) {
      if (!j || !j->connectedBody) continue;
      rl::JointDrive d = j->yDrive();
      d.positionDamper +=
          race::SuspensionDamperStep(level(2), race::CriticalDamping(d.positionSpring, j->connectedBody->mass() * share));
      j->SetYDrive(d);
    }
  }
  v->dynamicFrictionValue += race::UpgradeAmount(3, level(3));
  v->benzin_hizi -= race::UpgradeAmount(4, level(4));
}

void oyunici::Start() {
  rl::Screen::sleepTimeout = -1;
  SoundManager();
  flip = false;
  ayar = 0;
  tunePanelOpen = true;
  if (darbe_deneme) darbe_deneme->SetDynamicFriction(0);
  backFlipCounter = 0;
  frontFlipCounter = 0;
  distancecoinss = 0;
  whatGasTankOver = 0;
  GasTankOver = false;
  carDistanceCounter = 0;
  if (truckk_yeni* v = playerVehicle()) {
    ResetWheels(*v);
  }
  if (Scene_val == 1) InvokeRepeating("TreeCounter", 1, 60);
  HideIdleRewardButtons();
}

void oyunici::baslangic() {
  if (!player) return;
  if (Oyun_modu == 1) {
    SetWheelSounds(_2PModeBotCar, true);
  } else if (Oyun_modu == 2) {
    for (rl::GameObject* car : _4PModeCars) SetWheelSounds(car, true);
  }
}

void oyunici::BonusCounterStart() { basla = true; }

void oyunici::TreeCounter() {
  treeTimer += rl::Time::deltaTime();
  if (treeTimer >= 60) {
    treeTimer = 0;
    TreeIndex = rl::Random::Range(0, 4);
  }
}
