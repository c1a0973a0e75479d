/*
 * Turns cars passing the line's x into places, place times, a filled result board and the end of
 * the race. FixedUpdate compares each car's x with the one from the step before, sorts the
 * crossings and hands them to Crossed, which applies the rules of the saved mode. PlayerCrossed
 * and CarCrossed share finishcounter, which also decides in Update which place clocks still run.
 * Start has to come first, because it finds the canvas that the race_link calls go through.
 */
#include "world/race_progress/finish.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui.h"
#include "world/race_link.h"
#include "world/race_progress/progress_rules.h"

namespace {

constexpr float kEndWait = 1.5f; // real seconds between the crossing and the end of the race
constexpr int kPictures = 7;     // character pictures per board row

float Now() { return static_cast<float>(rl::Time::time()); }

/// Where the race puts a car: its first child (the chassis), else its root.
float CarX(const rl::GameObject& car) {
  const rl::Transform& t = car.transform();
  return (t.childCount() > 0 ? t.GetChild(0)->position() : t.position()).x;
}

} // namespace

void finish::Start() {
  finishcounter = 0;
  counter2 = 0;
  Canvass = scene().Find(names::Canvas);
  // Provisional stamps: Update writes all four again in the first frame in which Running holds.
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
    // Clock k stops once k cars are counted. With finishcounter at 2, places 1 and 2 keep their
    // last time while 3 and 4 run on.
    if (finishcounter < k) race_link::SetPlaceTime(Canvass, k, Now() - race_link::PlaceStart(Canvass, k));
  }
}

void finish::FixedUpdate() {
  const rl::Transform& here = transform();
  const float line = (here.childCount() > 0 ? here.GetChild(0)->position() : here.position()).x;
  struct Reached {
    float at; // within the last step, 0 to 1
    size_t car;
  };
  std::vector<Reached> reached;
  for (rl::GameObject* car : race_link::RaceCars(Canvass)) {
    // A skipped car keeps its stored x, so its next active step is measured from where it was last
    // seen.
    if (!car->activeInHierarchy()) continue;
    const float x = CarX(*car);
    auto w =
        std::find_if(watched_.begin(), watched_.end(), [car](const Watched& seen) { return seen.car.get() == car; });
    if (w == watched_.end()) { // first seen: where it stands is where it came from
      watched_.push_back({car, x});
      continue;
    }
    // With the line at 99, a car going from 98 to 102 gets 0.25 and one going from 96 to 100 gets
    // 0.75, so the first is counted ahead of the second.
    const float at = race_progress::CrossingAt(w->x, x, line);
    // Without this update the old x would stay behind the line and the car would cross again in
    // every later step.
    w->x = x;
    // Stored as an index because a later push_back in this loop can reallocate watched_ and
    // invalidate iterators; the index also serves as the tie-break.
    if (at >= 0) reached.push_back({at, static_cast<size_t>(w - watched_.begin())});
  }
  // Cars that got there within one step are counted in the order they reached the line.
  std::sort(reached.begin(), reached.end(),
            [](const Reached& a, const Reached& b) { return a.at != b.at ? a.at < b.at : a.car < b.car; });
  for (const Reached& r : reached) {
    if (const rl::GameObject* car = watched_[r.car].car.get()) Crossed(*car);
  }
}

void finish::Crossed(const rl::GameObject& car) {
  const int mode = prefs::GetInt(prefs::keys::Oyun_modu);
  // In this mode only the player's first crossing matters: it ends the race without a place or a
  // board.
  if (mode == 6) {
    if (once && car.CompareTag(tags::Player)) {
      EndOfRace();
      once = false;
    }
    return;
  }
  if (mode != 1 && mode != 2) return;
  const bool battle = mode == 2;
  const int places = battle ? 4 : 2;
  if (car.CompareTag(tags::Player) && once) PlayerCrossed(places, battle);
  // `once` guards only the player, so computer cars are still counted after the player has
  // finished.
  if (car.CompareTag(tags::yapay)) CarCrossed(car, places, battle);
}

void finish::PlayerCrossed(int places, bool battle) {
  // The player's place is always the true one and always ends the race, however the cars were counted.
  const int place = std::min(finishcounter + 1, places);
  playerPlace = place;
  FillBoard(place, battle);
  if (battle && place == 2) rl::Log("2. Araba Player");
  EndOfRace();
  once = false;
  // Raised so that a computer car arriving later takes the next place.
  finishcounter = std::min(finishcounter + 1, places);
}

void finish::CarCrossed(const rl::GameObject& car, int places, bool battle) {
  const std::optional<int> id = race_link::CarID(car);
  // A car without a vehicle component has no ID to report and takes no place.
  if (!id || finishcounter >= places) return;
  // Compared by address only; the stored pointers are not dereferenced.
  if (std::find(counted_.begin(), counted_.end(), &car) != counted_.end()) return;
  counted_.push_back(&car);
  ++finishcounter;
  counter2 = *id;
  if (battle) rl::Log(race_progress::CountedCarLine(finishcounter, *id));
}

// Writes the player's name at `place`, then shows one picture per row: the saved choice for the
// player, a random one for the others. place must lie between 1 and the number of rows, because it
// indexes the arrays unchecked.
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
    // All pictures go off first, so that a row ends up with one at most.
    for (rl::Transform* pic : rows[r]->transform().children()) pic->gameObject().SetActive(false);
  }
  for (int r = 0; r < count; ++r) {
    if (!rows[r]) continue;
    const int pick = r == place - 1 ? prefs::GetInt(prefs::keys::Varsayilan_kar) : rl::Random::Range(0, kPictures);
    // A saved choice with no matching child leaves the player's row without a picture.
    if (pick >= 0 && pick < rows[r]->transform().childCount())
      rows[r]->transform().GetChild(pick)->gameObject().SetActive(true);
  }
}

void finish::EndOfRace() {
  // Only the Canvas component is switched off. The object itself is left alone, since AfterFinish
  // still reaches the manager through it.
  if (auto* c = Canvass ? Canvass->GetComponent<rl::Canvas>() : nullptr) c->SetEnabled(false);
  if (auto* sound = GetComponent<rl::AudioSource>()) {
    sound->SetEnabled(true);
    sound->Play();
  }
  StartCoroutine(AfterFinish());
}

rl::Task finish::AfterFinish() {
  co_await rl::WaitForSecondsRealtime(kEndWait);
  // This also cuts off the finish sound started in EndOfRace.
  for (rl::AudioSource* s : scene().FindObjectsOfType<rl::AudioSource>()) s->Stop();
  race_link::HoldBrakes();
  // Set last, so RunOver does not report this finish until the wait is over.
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
