#pragma once
// Null-safe scene shortcuts: scene references may be left empty in a scene, and these pass over them.
#include <string>

#include "platform/audio.h"
#include "platform/ui.h"

namespace safe {

inline void SetActive(rl::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline bool IsActive(const rl::GameObject* o) { return o && o->activeInHierarchy(); }
inline void SetText(rl::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
inline rl::GameObject* ChildObject(const rl::GameObject* parent, int i) {
  if (!parent || i < 0 || i >= parent->transform().childCount()) return nullptr;
  return &parent->transform().GetChild(i)->gameObject();
}
/// x of the object's first child (a vehicle's chassis), or of the object itself when it has none
inline float FirstChildX(rl::GameObject* o) {
  rl::GameObject* c = ChildObject(o, 0);
  return (c ? c : o)->transform().position().x;
}
inline rl::AudioSource* SourceOf(const rl::GameObject* o) { return o ? o->GetComponent<rl::AudioSource>() : nullptr; }
inline rl::AudioSource* SourceOf(const rl::Transform* t) { return t ? SourceOf(&t->gameObject()) : nullptr; }

} // namespace safe
