// Race set-up: reads the hand-over keys, picks and places the vehicles for the mode, applies the fitted
// upgrades and leaves the run in its pre-race state. Also the manager's field and handler registry.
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
#include "race/oyunici.h"
#include "race/race_rules.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/truckk_yeni.h"

bool oyunici::flip = false;
bool oyunici::tunePanelOpen = false;
int oyunici::carDistanceCounter = 0;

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

truckk_yeni* oyunici::playerVehicle() const { return VehicleOf(player); }

rl::Rigidbody* oyunici::playerBody() const {
  if (!player) return nullptr;
  if (auto* rb = player->GetComponent<rl::Rigidbody>()) return rb;
  return Chassis ? Chassis->GetComponent<rl::Rigidbody>() : nullptr;
}

rl::GameObject* oyunici::tutorialOverlay() const { return ChildObject(&gameObject(), 3); }

void oyunici::Awake() {
  // 1. reward messages of the hub
  NotificationCenter* hub = NotificationCenter::DefaultCenter(scene());
  for (const char* name : {"OyuniciNitro", "OyuniciMagnet", "Oyunici4WD", "OyuniciGet2X"}) hub->AddObserver(this, name);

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
  if (const float damper = race::UpgradeAmount(2, level(2)); damper != 0) {
    for (rl::WheelJoint* j : v->suspansion) {
      if (!j) continue;
      rl::JointDrive d = j->yDrive();
      d.positionDamper += damper;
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

void oyunici::SetStoppedPhysics() {
  if (rl::Rigidbody* rb = playerBody()) {
    rb->SetDrag(3);
    rb->SetMass(10000);
  }
  if (darbe_deneme) darbe_deneme->SetDynamicFriction(30);
}

void oyunici::SetRunningPhysics() {
  if (darbe_deneme) darbe_deneme->SetDynamicFriction(0);
  if (rl::Rigidbody* rb = playerBody()) {
    rb->SetDrag(0);
    rb->SetMass(50);
  }
}

void oyunici::SetCanvasEnabled(bool enabled) {
  if (auto* c = GetComponent<rl::Canvas>()) c->SetEnabled(enabled);
}

// ---- registry ----

namespace {

template <size_t I>
rl::GameObject* SpawnBattleAt(const oyunici& o) { return o.spawn_battle[I]; }
template <size_t I>
void SetSpawnBattleAt(oyunici& o, rl::GameObject* const& v) { o.spawn_battle[I] = v; }
template <size_t I>
rl::GameObject* CarAt(const oyunici& o) { return o._4PModeCars[I]; }
template <size_t I>
void SetCarAt(oyunici& o, rl::GameObject* const& v) { o._4PModeCars[I] = v; }

template <class V, size_t... I>
void BindArray(rl::Binder<oyunici>& b, const char* name, std::index_sequence<I...>,
               rl::GameObject* (*const* getters)(const oyunici&), void (*const* setters)(oyunici&, rl::GameObject* const&)) {
  (b.property<rl::GameObject*>(std::string(name) + "[" + std::to_string(I) + "]", getters[I], setters[I]), ...);
}

/// Read-only entries of a list field: "name[i]" for the first few, and "name.size".
template <auto Member, size_t... I>
void BindListEntries(rl::Binder<oyunici>& b, const std::string& name, std::index_sequence<I...>) {
  (b.property<rl::GameObject*>(name + "[" + std::to_string(I) + "]",
                               +[](const oyunici& o) -> rl::GameObject* {
                                 const auto& list = o.*Member;
                                 if (I >= list.size() || !list[I]) return nullptr;
                                 if constexpr (std::is_same_v<std::decay_t<decltype(list[0])>, rl::GameObject*>)
                                   return list[I];
                                 else
                                   return &list[I]->gameObject();
                               },
                               nullptr),
   ...);
  b.property<int>(name + ".size", +[](const oyunici& o) { return static_cast<int>((o.*Member).size()); }, nullptr);
}

} // namespace

void oyunici::Bind(rl::Binder<oyunici>& b) {
  // run state
  b.field("Oyun_modu", &oyunici::Oyun_modu)
      .field("varsayilan_arac", &oyunici::varsayilan_arac)
      .field("player", &oyunici::player)
      .field("Chassis", &oyunici::Chassis)
      .field("arac_karakteri", &oyunici::arac_karakteri)
      .field("Scene_val", &oyunici::Scene_val)
      .field("tur", &oyunici::tur)
      .field("mission_deger", &oyunici::mission_deger)
      .field("oyun_zaman", &oyunici::oyun_zaman)
      .field("yol_metre", &oyunici::yol_metre)
      .field("point", &oyunici::point)
      .field("particle", &oyunici::particle)
      .field("mesafe", &oyunici::mesafe)
      .field("ilk_pos", &oyunici::ilk_pos)
      .field("puan", &oyunici::puan)
      .field("award", &oyunici::award)
      .field("distancecoinss", &oyunici::distancecoinss)
      .field("earnedTotalCoin", &oyunici::earnedTotalCoin)
      .field("param", &oyunici::param)
      .field("ayar", &oyunici::ayar)
      .field("airTimeCounter", &oyunici::airTimeCounter)
      .field("frontFlipCounter", &oyunici::frontFlipCounter)
      .field("backFlipCounter", &oyunici::backFlipCounter)
      .field("olme", &oyunici::olme)
      .field("benzindip", &oyunici::benzindip)
      .field("finished", &oyunici::finished)
      .field("kontrol", &oyunici::kontrol)
      .field("once", &oyunici::once)
      .field("isgas", &oyunici::isgas)
      .field("basla", &oyunici::basla)
      .field("gassdown", &oyunici::gassdown)
      .field("temp_kuvvet", &oyunici::temp_kuvvet)
      .field("GasTankOver", &oyunici::GasTankOver)
      .field("whatGasTankOver", &oyunici::whatGasTankOver)
      .field("noThanks", &oyunici::noThanks)
      .field("takildi", &oyunici::takildi)
      .property<int>("dur", +[](const oyunici& o) { return static_cast<int>(o.dur.id); }, nullptr)
      .field("t1", &oyunici::t1).field("t2", &oyunici::t2).field("t3", &oyunici::t3).field("t4", &oyunici::t4)
      .field("startTime1", &oyunici::startTime1)
      .field("startTime2", &oyunici::startTime2)
      .field("startTime3", &oyunici::startTime3)
      .field("startTime4", &oyunici::startTime4)
      .field("minutes1", &oyunici::minutes1).field("minutes2", &oyunici::minutes2)
      .field("minutes3", &oyunici::minutes3).field("minutes4", &oyunici::minutes4)
      .field("seconds1", &oyunici::seconds1).field("seconds2", &oyunici::seconds2)
      .field("seconds3", &oyunici::seconds3).field("seconds4", &oyunici::seconds4)
      .field("gecici", &oyunici::gecici)
      .field("nitroNumber", &oyunici::nitroNumber)
      .field("magnetNumber", &oyunici::magnetNumber)
      .field("_4WDNumber", &oyunici::_4WDNumber)
      .field("nitroPurshased", &oyunici::nitroPurshased)
      .field("magnetPurshased", &oyunici::magnetPurshased)
      .field("_4WDPurshased", &oyunici::_4WDPurshased)
      .field("NitroClick", &oyunici::NitroClick)
      .field("MagnetClick", &oyunici::MagnetClick)
      .field("_4WDClick", &oyunici::_4WDClick)
      .field("nitroTimer", &oyunici::nitroTimer)
      .field("magnettimer", &oyunici::magnettimer)
      .field("_4WDtimer", &oyunici::_4WDtimer)
      .field("nitroPrice", &oyunici::nitroPrice)
      .field("MagnetPrice", &oyunici::MagnetPrice)
      .field("_4WdPrice", &oyunici::_4WdPrice)
      .field("tutorialcounter", &oyunici::tutorialcounter)
      .field("tutorialcollidertouch", &oyunici::tutorialcollidertouch)
      .field("_tutorialTimer", &oyunici::_tutorialTimer)
      .field("gameSoundIndex", &oyunici::gameSoundIndex)
      .field("TreeIndex", &oyunici::TreeIndex)
      .field("treeTimer", &oyunici::treeTimer);
  b.property<int>("temp_pos_wheel.size", +[](const oyunici& o) { return static_cast<int>(o.temp_pos_wheel.size()); }, nullptr);
  b.property<int>("temp_rot_wheel.size", +[](const oyunici& o) { return static_cast<int>(o.temp_rot_wheel.size()); }, nullptr);
  b.property<glm::vec3>("temp_pos_wheel[0]",
                        +[](const oyunici& o) { return o.temp_pos_wheel.empty() ? glm::vec3(0.0f) : o.temp_pos_wheel[0]; },
                        nullptr);

  // class-wide
  b.property<bool>("flip", +[](const oyunici&) { return oyunici::flip; },
                   +[](oyunici&, const bool& v) { oyunici::flip = v; });
  b.property<bool>("tunePanelOpen", +[](const oyunici&) { return oyunici::tunePanelOpen; },
                   +[](oyunici&, const bool& v) { oyunici::tunePanelOpen = v; });
  b.property<int>("carDistanceCounter", +[](const oyunici&) { return oyunici::carDistanceCounter; },
                  +[](oyunici&, const int& v) { oyunici::carDistanceCounter = v; });

  // vehicles and start points
  b.field("Araba", &oyunici::Araba)
      .field("araclar_yapay", &oyunici::araclar_yapay)
      .field("spawn_single", &oyunici::spawn_single)
      .field("spawn_vs_1", &oyunici::spawn_vs_1)
      .field("spawn_vs_2", &oyunici::spawn_vs_2)
      .field("_2PModeBotCar", &oyunici::_2PModeBotCar);
  static constexpr rl::GameObject* (*spawnGet[4])(const oyunici&) = {SpawnBattleAt<0>, SpawnBattleAt<1>,
                                                                     SpawnBattleAt<2>, SpawnBattleAt<3>};
  static constexpr void (*spawnSet[4])(oyunici&, rl::GameObject* const&) = {SetSpawnBattleAt<0>, SetSpawnBattleAt<1>,
                                                                            SetSpawnBattleAt<2>, SetSpawnBattleAt<3>};
  static constexpr rl::GameObject* (*carGet[4])(const oyunici&) = {CarAt<0>, CarAt<1>, CarAt<2>, CarAt<3>};
  static constexpr void (*carSet[4])(oyunici&, rl::GameObject* const&) = {SetCarAt<0>, SetCarAt<1>, SetCarAt<2>,
                                                                          SetCarAt<3>};
  BindArray<rl::GameObject*>(b, "spawn_battle", std::make_index_sequence<4>{}, spawnGet, spawnSet);
  BindArray<rl::GameObject*>(b, "_4PModeCars", std::make_index_sequence<4>{}, carGet, carSet);
  b.property<float>(
      "darbe_deneme", +[](const oyunici& o) { return o.darbe_deneme ? o.darbe_deneme->dynamicFriction() : 0.0f; },
      +[](oyunici& o, const float& v) {
        if (o.darbe_deneme) o.darbe_deneme->SetDynamicFriction(v);
      });

  // sounds
  b.field("ses3", &oyunici::ses3)
      .field("ses2", &oyunici::ses2)
      .field("ses1", &oyunici::ses1)
      .field("sesgo", &oyunici::sesgo)
      .field("NitroVolume", &oyunici::NitroVolume)
      .field("BackroundGameSounds", &oyunici::BackroundGameSounds)
      .field("NitroSound", &oyunici::NitroSound)
      .field("MagnetSound", &oyunici::MagnetSound)
      .field("_4WDSound", &oyunici::_4WDSound)
      .field("_buySound", &oyunici::_buySound)
      .field("_clickSound", &oyunici::_clickSound)
      .field("_transitionSound", &oyunici::_transitionSound);

  // panels and controls
  b.field("yaris_mesafeleri", &oyunici::yaris_mesafeleri)
      .field("yaris_mesafeleri_bat", &oyunici::yaris_mesafeleri_bat)
      .field("playButtonPanel", &oyunici::playButtonPanel)
      .field("gamePlayPanel", &oyunici::gamePlayPanel)
      .field("gas_ust", &oyunici::gas_ust)
      .field("fren_ust", &oyunici::fren_ust)
      .field("toplanan_particle", &oyunici::toplanan_particle)
      .field("missionTimerPanel", &oyunici::missionTimerPanel)
      .field("missionPropertyText", &oyunici::missionPropertyText)
      .field("GasTankPanel", &oyunici::GasTankPanel)
      .field("SingleModeGameOverPanel", &oyunici::SingleModeGameOverPanel)
      .field("_selectAndConinuePanel", &oyunici::_selectAndConinuePanel)
      .field("gasTankWarning", &oyunici::gasTankWarning)
      .field("crash", &oyunici::crash)
      .field("_get2xButton", &oyunici::_get2xButton)
      .field("_2PModeGameOverPanel", &oyunici::_2PModeGameOverPanel)
      .field("missionCompletedPanel", &oyunici::missionCompletedPanel)
      .field("pause_panel", &oyunici::pause_panel)
      .field("soundline", &oyunici::soundline)
      .field("gameTimerThree", &oyunici::gameTimerThree)
      .field("gameTimerTwo", &oyunici::gameTimerTwo)
      .field("gameTimerOne", &oyunici::gameTimerOne)
      .field("gameTimerGo", &oyunici::gameTimerGo)
      .field("NitroButton", &oyunici::NitroButton)
      .field("magnetButton", &oyunici::magnetButton)
      .field("_4WDButton", &oyunici::_4WDButton)
      .field("_powerBuyWarningPanel", &oyunici::_powerBuyWarningPanel)
      .field("coinSpawnObject", &oyunici::coinSpawnObject)
      .field("_backFlipText", &oyunici::_backFlipText)
      .field("_frontFlipText", &oyunici::_frontFlipText)
      .field("_4PModeGameOverPanel", &oyunici::_4PModeGameOverPanel)
      .field("loading_screen", &oyunici::loading_screen);
  BindListEntries<&oyunici::_qualityObject>(b, "_qualityObject", std::make_index_sequence<4>{});

  // labels
  b.field("wonCoinText", &oyunici::wonCoinText)
      .field("singleLastDistanceText", &oyunici::singleLastDistanceText)
      .field("singleModeCollectedCoinsText", &oyunici::singleModeCollectedCoinsText)
      .field("singleModeAirTimeText", &oyunici::singleModeAirTimeText)
      .field("singleModeBackFlipText", &oyunici::singleModeBackFlipText)
      .field("singleModeFrontFlipText", &oyunici::singleModeFrontFlipText)
      .field("coinsEndAwardText", &oyunici::coinsEndAwardText)
      .field("rekor_text", &oyunici::rekor_text)
      .field("bestScoreText", &oyunici::bestScoreText)
      .field("panel_dakika", &oyunici::panel_dakika)
      .field("panel_saniye", &oyunici::panel_saniye)
      .field("panel_salise", &oyunici::panel_salise)
      .field("_2PModePlayerResult1Text", &oyunici::_2PModePlayerResult1Text)
      .field("_2PModePlayerResult2Text", &oyunici::_2PModePlayerResult2Text)
      .field("_4PModePlayerResult1Text", &oyunici::_4PModePlayerResult1Text)
      .field("_4PModePlayerResult2Text", &oyunici::_4PModePlayerResult2Text)
      .field("_4PModePlayerResult3Text", &oyunici::_4PModePlayerResult3Text)
      .field("_4PModePlayerResult4Text", &oyunici::_4PModePlayerResult4Text)
      .field("missionCompletedRewardText", &oyunici::missionCompletedRewardText)
      .field("whatMissionText", &oyunici::whatMissionText)
      .field("_totalCoinText", &oyunici::_totalCoinText)
      .field("NitroNumberText", &oyunici::NitroNumberText)
      .field("nitroPriceText", &oyunici::nitroPriceText)
      .field("magnetNumberText", &oyunici::magnetNumberText)
      .field("magnetPriceText", &oyunici::magnetPriceText)
      .field("_4WDNumberText", &oyunici::_4WDNumberText)
      .field("_4WDPriceText", &oyunici::_4WDPriceText)
      .field("_qualityText", &oyunici::_qualityText)
      .field("_2pModeResultText", &oyunici::_2pModeResultText)
      .field("_4PModeResualtText", &oyunici::_4PModeResualtText);
  BindListEntries<&oyunici::totalNitroText>(b, "totalNitroText", std::make_index_sequence<2>{});
  BindListEntries<&oyunici::totalMagnetText>(b, "totalMagnetText", std::make_index_sequence<2>{});
  BindListEntries<&oyunici::total_4WDText>(b, "total_4WDText", std::make_index_sequence<2>{});

  // handlers
  b.handler("baslangic", &oyunici::baslangic)
      .handler("BonusCounterStart", &oyunici::BonusCounterStart)
      .handler("TreeCounter", &oyunici::TreeCounter)
      .handler("GasDown", &oyunici::GasDown)
      .handler("GasUp", &oyunici::GasUp)
      .handler("FrenDown", &oyunici::FrenDown)
      .handler("FrenUp", &oyunici::FrenUp)
      .handler("NosButton", &oyunici::NosButton)
      .handler("MagnetButton", &oyunici::MagnetButton)
      .handler("_4wdButton", &oyunici::_4wdButton)
      .handler("SpecialPowerRaiseButton", &oyunici::SpecialPowerRaiseButton)
      .handler("SpecialPowerReduceButton", &oyunici::SpecialPowerReduceButton)
      .handler("SpecialPowerBuyButton", &oyunici::SpecialPowerBuyButton)
      .handler("PlayToGamebutton", &oyunici::PlayToGamebutton)
      .handler("RandomRewardStart", &oyunici::RandomRewardStart)
      .handler("Startsoundkapat", &oyunici::Startsoundkapat)
      .handler("bas2x", &oyunici::bas2x)
      .handler("bas1x", &oyunici::bas1x)
      .handler("basgo", &oyunici::basgo)
      .handler("baskapat", &oyunici::baskapat)
      .handler("Pause", &oyunici::Pause)
      .handler("Pause_back", &oyunici::Pause_back)
      .handler("SoundManager", &oyunici::SoundManager)
      .handler("SoundButton", &oyunici::SoundButton)
      .handler("click", &oyunici::click)
      .handler("QualitySettingsButton", &oyunici::QualitySettingsButton)
      .handler("takildi_fonk2", &oyunici::takildi_fonk2)
      .handler("fliptextEnabled", &oyunici::fliptextEnabled)
      .handler("SortBattleRanking", &oyunici::SortBattleRanking)
      .handler("Crash_kapat", &oyunici::Crash_kapat)
      .handler("finished1", &oyunici::finished1)
      .handler("finished2", &oyunici::finished2)
      .handler("RevivalButton", &oyunici::RevivalButton)
      .handler("OyuniciNitro", &oyunici::OyuniciNitro)
      .handler("OyuniciMagnet", &oyunici::OyuniciMagnet)
      .handler("Oyunici4WD", &oyunici::Oyunici4WD)
      .handler("OyuniciGet2X", &oyunici::OyuniciGet2X)
      .handler("OnRewardGiven", &oyunici::OnRewardGiven)
      .handler("GasTankOverPanelNoThanksButton", &oyunici::GasTankOverPanelNoThanksButton)
      .handler("ReviveWithCash", &oyunici::ReviveWithCash)
      .handler("Ana_Sahne", &oyunici::Ana_Sahne)
      .handler("Restart", &oyunici::Restart);
}

// Wheels back at rest on their axles: no spin, no drift, their scene pose.
void oyunici::ResetWheels(truckk_yeni& v) {
  for (size_t i = 0; i < v.Wheels.size(); ++i) {
    rl::Transform* w = v.Wheels[i];
    if (!w) continue;
    if (auto* rb = w->gameObject().GetComponent<rl::Rigidbody>()) {
      rb->SetAngularVelocity(glm::vec3(0.0f));
      rb->SetVelocity(glm::vec3(0.0f));
    }
    if (i < temp_rot_wheel.size()) w->SetLocalRotation(temp_rot_wheel[i]);
    if (i < temp_pos_wheel.size()) w->SetLocalPosition(temp_pos_wheel[i]);
  }
}
