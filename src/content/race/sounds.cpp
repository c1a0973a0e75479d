// The race's sounds: the manager's power-up, shop, click and flip sounds, the countdown beeps and the
// background music tracks.
#include "content/kit/sound_kit.h"
#include "content/race/race_build.h"
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"

namespace race_build {

using kit::AddSound;
using kit::SoundObject;

// The canvas and its race manager must already exist, because ScreenOf dereferences both without a
// check. The manager keeps plain pointers to the sources made here.
void BuildSounds(rl::Scene& s, const RaceBuild&) {
  oyunici& race = ScreenOf(s).race;
  rl::GameObject& sounds = s.CreateObject("RaceSounds");
  race.NitroSound = &AddSound(s.CreateObject("NitroSound", &sounds.transform()), "nitro", 0.8f, true, true);
  race.MagnetSound = &AddSound(s.CreateObject("MagnetSound", &sounds.transform()), "magnet", 0.5f, true, true);
  race._4WDSound = &AddSound(s.CreateObject("4WDSound", &sounds.transform()), "turbo", 0.5f, true, true);
  // These sources take the same two flags as the music tracks but start disabled, so a power-up
  // sound has to be enabled before it can be heard.
  for (rl::AudioSource* a : {race.NitroSound, race.MagnetSound, race._4WDSound}) a->SetEnabled(false);
  race._buySound = &AddSound(s.CreateObject("BuySound", &sounds.transform()), "buy");
  race._clickSound = &AddSound(s.CreateObject("ClickSound", &sounds.transform()), "click", 0.7f);
  race._transitionSound = &AddSound(s.CreateObject(names::TransitionSound, &sounds.transform()), "coin");
  // The manager gets no pointer to the countdown sounds, so their shared name constants are the
  // only handle this step leaves. Three counts reuse one clip.
  SoundObject(s, nullptr, names::StartSoundThree, "beep");
  SoundObject(s, nullptr, names::StartSoundTwo, "beep");
  SoundObject(s, nullptr, names::StartSoundOne, "beep");
  SoundObject(s, nullptr, names::StartSoundGo, "beep_go");
  rl::GameObject& music = s.CreateObject(tags::BackroundGameSounds);
  music.SetTag(tags::BackroundGameSounds);
  AddSound(s.CreateObject("music1", &music.transform()), "music1", 0.45f, true, true);
  // Of the two tracks only music1 starts enabled, which keeps them from overlapping.
  AddSound(s.CreateObject("music2", &music.transform()), "music2", 0.45f, true, true).SetEnabled(false);
}

} // namespace race_build
