/*
 * Creates audio sources from a clip name and playback settings, either on an existing object or on
 * a new one.
 */
#include "content/kit/sound_kit.h"

#include "platform/scene.h"

namespace kit {

rl::AudioSource& AddSound(rl::GameObject& o, const char* clip, float volume, bool loop, bool playOnAwake) {
  auto& a = o.AddComponent<rl::AudioSource>();
  a.clip = rl::GetClip(clip);
  a.volume = volume;
  a.loop = loop;
  a.playOnAwake = playOnAwake;
  return a;
}

rl::GameObject& SoundObject(rl::Scene& s, rl::Transform* parent, const std::string& name, const char* clip,
                            float volume, bool loop) {
  rl::GameObject& o = s.CreateObject(name, parent);
  // playOnAwake stays at its default, false, so even a looping sound waits to be started.
  AddSound(o, clip, volume, loop);
  return o;
}

} // namespace kit
