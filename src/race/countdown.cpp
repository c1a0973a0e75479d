// The start of a race (play buttons, three-two-one-"GO"), pause, the sound settings, the music button
// and the quality switch.
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_helpers.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "race/oyunici_class.h"
#include "vehicle/truckk_yeni.h"

using namespace safe;

namespace {

namespace keys = prefs::keys;

// Seconds between one step and the next: three at 0, two at 0.7, one at 1.4 and GO at 2.1 after
// StartCountdown.
constexpr float kCountdownStep = 0.7f;

void Play(rl::AudioSource* s) {
  if (s) s->Play();
}
void Stop(rl::AudioSource* s) {
  if (s) s->Stop();
}
void PlayBanner(rl::GameObject* banner) {
  if (!banner) return;
  if (auto* a = banner->GetComponent<rl::Animation>()) a->Play();
}
void EnableSource(rl::AudioSource* s, bool on) {
  if (s) s->SetEnabled(on);
}

// One entry per child, in child order, so gameSoundIndex picks the same child here as it does in
// Crash_kapat.
std::vector<rl::AudioSource*> Tracks(rl::GameObject* music) {
  std::vector<rl::AudioSource*> out;
  if (!music) return out;
  for (rl::Transform* c : music->transform().children()) out.push_back(SourceOf(c));
  return out;
}

} // namespace

// ---- starting ----

void oyunici::PlayToGamebutton(std::string _whatbutton) {
  // This one name goes through the reward flow; every other string, the empty one included, starts
  // the run at once.
  if (_whatbutton == "RewardedAdButton")
    RevivalButton("RandomReward");
  else
    NormalStart();
}

void oyunici::RandomRewardStart() { NormalStart(); }

void oyunici::NormalStart() {
  // MovementSound begins a second later, so that StartSound is heard first.
  Invoke("Startsoundkapat", 1.0f);
  if (truckk_yeni* v = playerVehicle()) Play(SourceOf(v->StartSound));
  basla = true;
  SetActive(playButtonPanel, false);
  flip = false;
}

void oyunici::Startsoundkapat() {
  if (truckk_yeni* v = playerVehicle()) Play(SourceOf(v->MovementSound));
}

// First link of a chain: each step shows its banner and schedules the next by name, through bas2x,
// bas1x and basgo to baskapat. The strings must stay equal to the names registered in Bind, or the
// chain stops before GO.
void oyunici::StartCountdown() {
  basla = false;
  SetActive(gameTimerThree, true);
  PlayBanner(gameTimerThree);
  Play(SourceOf(ses3));
  Invoke("bas2x", kCountdownStep);
}

void oyunici::bas2x() {
  SetActive(gameTimerThree, false);
  SetActive(gameTimerTwo, true);
  Play(SourceOf(ses2));
  PlayBanner(gameTimerTwo);
  Invoke("bas1x", kCountdownStep);
}

void oyunici::bas1x() {
  SetActive(gameTimerTwo, false);
  SetActive(gameTimerOne, true);
  Play(SourceOf(ses1));
  PlayBanner(gameTimerOne);
  Invoke("basgo", kCountdownStep);
}

void oyunici::basgo() {
  SetActive(gamePlayPanel, true);
  Play(SourceOf(sesgo));
  PlayBanner(gameTimerGo);
  SetActive(gameTimerOne, false);
  SetActive(gameTimerGo, true);
  Invoke("baskapat", 1.0f);
  // kuvvet is remembered here and written back by baskapat a second later, so a change made to it
  // in between is undone.
  if (truckk_yeni* v = playerVehicle()) temp_kuvvet = v->kuvvet;
  SetCanvasEnabled(true);
  if (prefs::GetInt(keys::BonusMap) != 0) {
    SetActive(gas_ust, true);
    SetActive(fren_ust, true);
  }
  // ghost::Update starts its clock at the first frame that sees this flag, which makes GO the time
  // zero of both paths.
  isgas = true;
}

void oyunici::baskapat() {
  if (truckk_yeni* v = playerVehicle()) v->kuvvet = temp_kuvvet;
  // While gassdown is set the GO banner is left up.
  if (!gassdown) SetActive(gameTimerGo, false);
}

// ---- pause ----

void oyunici::Pause() {
  // Interstitial ads are asked for here once the ads controller exists; pausing never waits for one.
  float scale = rl::Time::deltaTime() * 0.5f;
  // The negated test catches NaN as well as zero. At 60 fps and full speed the scale is about
  // 0.0167 * 0.5 = 0.008, so the game all but stands still.
  if (!(scale > 0)) scale = 0.5f / 120.0f; // no frame yet: the 120 fps value, never a dead stop
  rl::Time::SetTimeScale(scale);
  SetActive(pause_panel, true);
  SetActive(gamePlayPanel, false);
  if (truckk_yeni* v = playerVehicle()) {
    Stop(SourceOf(v->MovementSound));
    Stop(SourceOf(v->brakeSound));
  }
  Stop(SourceOf(gasTankWarning));
}

void oyunici::Pause_back() {
  rl::Time::SetTimeScale(1);
  SetActive(gamePlayPanel, true);
  SetActive(pause_panel, false);
  truckk_yeni* v = playerVehicle();
  if (v) {
    Play(SourceOf(v->MovementSound));
    Play(SourceOf(v->brakeSound));
  }
  // Pause stopped the warning whatever the fuel was, so it resumes only below 20; at exactly 20 it
  // stays silent.
  if (v && v->Benzin < 20) Play(SourceOf(gasTankWarning));
}

// ---- sound ----

void oyunici::SoundManager() {
  const std::string effects = prefs::GetString(keys::GameSoundStatus);
  // Any other stored text leaves the sources as they are.
  if (effects == "True" || effects == "False") {
    const bool on = effects == "True";
    if (truckk_yeni* v = playerVehicle()) {
      EnableSource(SourceOf(v->MovementSound), on);
      EnableSource(SourceOf(v->StartSound), on);
      EnableSource(SourceOf(v->brakeSound), on);
      EnableSource(SourceOf(v->turboBlowOffSound), on);
      EnableSource(SourceOf(v->coin_ses), on);
    }
    EnableSource(_buySound, on);
    for (rl::GameObject* s : {ses3, ses2, ses1, sesgo, gasTankWarning}) EnableSource(SourceOf(s), on);
  }
  const std::string music = prefs::GetString(keys::BackroundSoundStatus);
  if (music == "True" || music == "False") {
    // Turning music on enables all the tracks; Music then narrows them to the chosen one.
    for (rl::AudioSource* t : Tracks(BackroundGameSounds)) EnableSource(t, music == "True");
  }
}

void oyunici::SoundButton() {
  const int tracks = static_cast<int>(Tracks(BackroundGameSounds).size());
  ++gameSoundIndex;
  // Steps through the tracks and then silence: with three tracks the index goes 0, 1, 2, -1, 0.
  // Without tracks it stays at -1.
  if (gameSoundIndex >= tracks) gameSoundIndex = -1;
}

void oyunici::Music() {
  if (prefs::GetString(keys::BackroundSoundStatus) != "True") return;
  if (!olme && gameSoundIndex == -1) SetActive(BackroundGameSounds, false);
  const std::vector<rl::AudioSource*> tracks = Tracks(BackroundGameSounds);
  for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
    // The chosen track is skipped and the others are switched off: with index 1 of three, 0 and 2
    // are disabled and 1 is enabled.
    if (i == gameSoundIndex) continue;
    if (gameSoundIndex == -1) {
      SetActive(BackroundGameSounds, false);
      SetActive(soundline, true);
    } else {
      SetActive(soundline, false);
      SetActive(BackroundGameSounds, true);
      // Enabling a track starts it; one already on is left alone, so the stop of a crash holds.
      if (gameSoundIndex >= 0 && gameSoundIndex < static_cast<int>(tracks.size())) {
        EnableSource(tracks[static_cast<size_t>(gameSoundIndex)], true);
      }
      EnableSource(tracks[static_cast<size_t>(i)], false);
    }
  }
}

void oyunici::click() {
  // SoundManager does not switch _clickSound, so the stored setting is checked at each click.
  if (prefs::GetString(keys::GameSoundStatus) == "True") Play(_clickSound);
}

// ---- quality ----

void oyunici::QualitySettingsButton() {
  // The label itself is the state being toggled; a missing label or any text but "High" leads to
  // High.
  const bool high = !(_qualityText && _qualityText->text() == "High");
  const std::string label = high ? "High" : "Low";
  if (_qualityText) _qualityText->SetText(label);
  prefs::SetString(keys::GameQuality, label);
  for (rl::Camera* c : rl::Camera::allCameras(scene())) c->farClipPlane = high ? 200.0f : 90.0f;
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(scene());
  fog.fogStartDistance = high ? 20.0f : 10.0f;
  // In Low the fog is complete at 80, short of the far plane at 90, which hides the edge where the
  // scenery is cut off.
  fog.fogEndDistance = high ? 600.0f : 80.0f;
  for (rl::GameObject* o : _qualityObject) SetActive(o, high);
}
