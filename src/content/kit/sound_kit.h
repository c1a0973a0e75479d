#pragma once
// Audio sources for scene builders: a synthesized clip on an object, or an object that is only a sound.
#include <string>

#include "platform/audio.h"

namespace kit {

/// An audio source playing the synthesized clip `clip` (see platform/audio.h for the names).
rl::AudioSource& AddSound(rl::GameObject& o, const char* clip, float volume = 1, bool loop = false,
                          bool playOnAwake = false);
/// A new object carrying only a sound.
rl::GameObject& SoundObject(rl::Scene& s, rl::Transform* parent, const std::string& name, const char* clip,
                            float volume = 1, bool loop = false);

} // namespace kit
