#include "world/race_progress/finish.h"

#include <algorithm>
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "world/race_link.h"
#include "world/race_progress/progress_rules.h"

namespace {

constexpr float kEndWait = 1.5f; // real seconds between the crossing and the end of the race
constexpr int kPictures = 7;     // character pictures per board row

float Now() { return static_cast<float>(rl::Time::time()); }

} // namespace

void finish::Start() {
  finishcounter = 0;
  counter2 = 0;
  Canvass = scene().Find(names::Canvas);
  for (int k = 1; k <= 4; ++k) race_link::SetPlaceStart(Canvass, k, Now());
}

void finish::Update() {
  // The clocks start at "GO", not when the track is laid, or every time would include the countdown.
  if (!timing_) {
    if (!race_link::Running(Canvass)) return;
    timing_ = true;
    for (int k = 1; k <= 4; ++k) race_link::SetPlaceStart(Canvass, k, Now());
  }
  for (int k = 1; k <= 4; ++k) {
    if (finishcounter < k) race_link::SetPlaceTime(Canvass, k, Now() - race_link::PlaceStart(Canvass, k));
  }
}

void finish::OnTriggerEnter(rl::Collider& other) {
  const rl::GameObject& o = other.gameObject();
  const int mode = prefs::GetInt(prefs::keys::Oyun_modu);
  if (mode == 6) {
    if (once && o.CompareTag(tags::Player)) {
      EndOfRace();
      once = false;
    }
    return;
  }
  if (mode != 1 && mode != 2) return;
  const bool battle = mode == 2;
  const int places = battle ? 4 : 2;
  if (o.CompareTag(tags::Player) && once) PlayerCrossed(places, battle);
  if (o.CompareTag(tags::yapay)) CarCrossed(o, places, battle);
}

void finish::PlayerCrossed(int places, bool battle) {
  // The player's place is always the true one and always ends the race, however the cars were counted.
  const int place = std::min(finishcounter + 1, places);
  playerPlace = place;
  FillBoard(place, battle);
  if (battle && place == 2) rl::Log("2. Araba Player");
  EndOfRace();
  once = false;
  finishcounter = std::min(finishcounter + 1, places);
}

void finish::CarCrossed(const rl::GameObject& part, int places, bool battle) {
  const race_link::CarOfPart car = race_link::CarOf(part);
  if (!car.car || finishcounter >= places) return;
  if (std::find(counted_.begin(), counted_.end(), car.car) != counted_.end()) return;
  counted_.push_back(car.car);
  ++finishcounter;
  counter2 = car.carID;
  if (battle) rl::Log(race_progress::CountedCarLine(finishcounter, car.carID));
}

void finish::FillBoard(int place, bool battle) {
  rl::GameObject* rows[4] = {res1_bat, res2_bat, res3_bat, res4_bat};
  rl::Text* names[4] = {_4PModePlayerName1Text, _4PModePlayerName2Text, _4PModePlayerName3Text, _4PModePlayerName4Text};
  if (!battle) {
    rows[0] = res1_vs, rows[1] = res2_vs, rows[2] = rows[3] = nullptr;
    names[0] = _2PModePlayerName1Text, names[1] = _2PModePlayerName2Text, names[2] = names[3] = nullptr;
  }
  const int count = battle ? 4 : 2;
  if (rl::Text* label = names[place - 1]) label->SetText(prefs::GetString(prefs::keys::OyuncuAdi));
  for (int r = 0; r < count; ++r) {
    if (!rows[r]) continue;
    for (rl::Transform* pic : rows[r]->transform().children()) pic->gameObject().SetActive(false);
  }
  for (int r = 0; r < count; ++r) {
    if (!rows[r]) continue;
    const int pick = r == place - 1 ? prefs::GetInt(prefs::keys::Varsayilan_kar) : rl::Random::Range(0, kPictures);
    if (pick >= 0 && pick < rows[r]->transform().childCount())
      rows[r]->transform().GetChild(pick)->gameObject().SetActive(true);
  }
}

void finish::EndOfRace() {
  if (auto* c = Canvass ? Canvass->GetComponent<rl::Canvas>() : nullptr) c->SetEnabled(false);
  if (auto* sound = GetComponent<rl::AudioSource>()) {
    sound->SetEnabled(true);
    sound->Play();
  }
  StartCoroutine(AfterFinish());
}

rl::Task finish::AfterFinish() {
  co_await rl::WaitForSecondsRealtime(kEndWait);
  for (rl::AudioSource* s : scene().FindObjectsOfType<rl::AudioSource>()) s->Stop();
  race_link::HoldBrakes();
  race_link::SetFinished(Canvass);
}

void finish::Bind(rl::Binder<finish>& b) {
  b.field("finishcounter", &finish::finishcounter)
      .field("counter2", &finish::counter2)
      .field("Canvass", &finish::Canvass, rl::Null::Allowed)
      .field("once", &finish::once)
      .field("playerPlace", &finish::playerPlace)
      .field("res1_bat", &finish::res1_bat, rl::Null::Allowed)
      .field("res2_bat", &finish::res2_bat, rl::Null::Allowed)
      .field("res3_bat", &finish::res3_bat, rl::Null::Allowed)
      .field("res4_bat", &finish::res4_bat, rl::Null::Allowed)
      .field("res1_vs", &finish::res1_vs, rl::Null::Allowed)
      .field("res2_vs", &finish::res2_vs, rl::Null::Allowed)
      .field("_4PModePlayerName1Text", &finish::_4PModePlayerName1Text, rl::Null::Allowed)
      .field("_4PModePlayerName2Text", &finish::_4PModePlayerName2Text, rl::Null::Allowed)
      .field("_4PModePlayerName3Text", &finish::_4PModePlayerName3Text, rl::Null::Allowed)
      .field("_4PModePlayerName4Text", &finish::_4PModePlayerName4Text, rl::Null::Allowed)
      .field("_2PModePlayerName1Text", &finish::_2PModePlayerName1Text, rl::Null::Allowed)
      .field("_2PModePlayerName2Text", &finish::_2PModePlayerName2Text, rl::Null::Allowed);
}
