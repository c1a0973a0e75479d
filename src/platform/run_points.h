/*
 * Turns a component type's member functions into a RunPoints table of callbacks, using
 * compile-time checks on their names and on how they can be called. One macro makes the concepts
 * for each name: does the member exist, and does it take the engine's arguments and return void.
 * MakeRunPoints asserts on those answers, then fills the slot of each name that fits;
 * kRunPointsFit gives the same verdict as a plain bool without stopping the build. The type must
 * be complete by then, since a concept's answer for a type may not change later.
 */
#pragma once
// Finds a component type's run points by name (Awake, Update, OnTriggerEnter ...) when the type is first
// used, and refuses to compile a type whose member is named like a run point but has another signature.
#include <concepts>

#include "platform/type_info.h"

namespace rl::detail {

// A member named like a run point must have that run point's signature: otherwise the engine would never
// call it and nothing would say so. Overloaded names cannot be inspected and are only matched.
#define RL_DETAIL_RUN_POINT(Name, ...)                            \
  template <class T>                                              \
  concept Declares##Name = requires {                             \
    &T::Name;                                                     \
  };                                                              \
  template <class T, class... A>                                  \
  concept Calls##Name = requires(T & t, A && ... a) {             \
    { t.Name(static_cast<A&&>(a)...) } -> std::same_as<void>;     \
  };                                                              \
  template <class T>                                              \
  concept Fits##Name = Calls##Name<T __VA_OPT__(, ) __VA_ARGS__>; \
  template <class T>                                              \
  inline constexpr bool kRightOrAbsent##Name = !Declares##Name<T> || Fits##Name<T>;
// A new run point needs an entry here, a term in kRunPointsFit, and both a check and a slot line
// in MakeRunPoints. The types after a name are the arguments of a trial call: FitsAwake<T> becomes
// CallsAwake<T>, and FitsOnTriggerEnter<T> becomes CallsOnTriggerEnter<T, Collider&>. Because it
// is a call and not a comparison of types, a handler taking const Collider& fits too.
RL_DETAIL_RUN_POINT(Awake)
RL_DETAIL_RUN_POINT(Start)
RL_DETAIL_RUN_POINT(OnEnable)
RL_DETAIL_RUN_POINT(OnDisable)
RL_DETAIL_RUN_POINT(OnDestroy)
RL_DETAIL_RUN_POINT(FixedUpdate)
RL_DETAIL_RUN_POINT(Update)
RL_DETAIL_RUN_POINT(LateUpdate)
RL_DETAIL_RUN_POINT(OnTriggerEnter, Collider&)
RL_DETAIL_RUN_POINT(OnTriggerStay, Collider&)
RL_DETAIL_RUN_POINT(OnTriggerExit, Collider&)
RL_DETAIL_RUN_POINT(OnCollisionEnter, const Collision&)
RL_DETAIL_RUN_POINT(OnCollisionExit, const Collision&)
RL_DETAIL_RUN_POINT(OnPointerEnter)
RL_DETAIL_RUN_POINT(OnPointerExit)
RL_DETAIL_RUN_POINT(OnPointerDown)
RL_DETAIL_RUN_POINT(OnPointerUp)
RL_DETAIL_RUN_POINT(OnPointerClick)
#undef RL_DETAIL_RUN_POINT

/// True when every member named like a run point has its signature (what MakeRunPoints insists on).
template <class T>
inline constexpr bool kRunPointsFit = kRightOrAbsentAwake<T>&& kRightOrAbsentStart<T>&& kRightOrAbsentOnEnable<T>&&
    kRightOrAbsentOnDisable<T>&& kRightOrAbsentOnDestroy<T>&& kRightOrAbsentFixedUpdate<T>&& kRightOrAbsentUpdate<T>&&
        kRightOrAbsentLateUpdate<T>&& kRightOrAbsentOnTriggerEnter<T>&& kRightOrAbsentOnTriggerStay<T>&&
            kRightOrAbsentOnTriggerExit<T>&& kRightOrAbsentOnCollisionEnter<T>&& kRightOrAbsentOnCollisionExit<T>&&
                kRightOrAbsentOnPointerEnter<T>&& kRightOrAbsentOnPointerExit<T>&& kRightOrAbsentOnPointerDown<T>&&
                    kRightOrAbsentOnPointerUp<T>&& kRightOrAbsentOnPointerClick<T>;

// The arguments after the name reach only the message text; the types really checked are those
// given to RL_DETAIL_RUN_POINT, so the two lists must be kept in step. With no arguments the text
// ends in `void Awake()`.
#define RL_DETAIL_CHECK_RUN_POINT(Name, ...)                                                               \
  static_assert(kRightOrAbsent##Name<T>, "a component's run point " #Name " must be declared `void " #Name \
                                         "(" #__VA_ARGS__ ")` (and be public)")

// Needs no instance of T: the choice of slots is settled while compiling. T must derive from
// Component, and not virtually, or the static_casts below do not compile.
template <class T>
RunPoints MakeRunPoints() {
  // One assert per name, so the build error says which member is wrong: `bool Update()` or `void
  // Update(float)` on its own stops at the Update line.
  RL_DETAIL_CHECK_RUN_POINT(Awake);
  RL_DETAIL_CHECK_RUN_POINT(Start);
  RL_DETAIL_CHECK_RUN_POINT(OnEnable);
  RL_DETAIL_CHECK_RUN_POINT(OnDisable);
  RL_DETAIL_CHECK_RUN_POINT(OnDestroy);
  RL_DETAIL_CHECK_RUN_POINT(FixedUpdate);
  RL_DETAIL_CHECK_RUN_POINT(Update);
  RL_DETAIL_CHECK_RUN_POINT(LateUpdate);
  RL_DETAIL_CHECK_RUN_POINT(OnTriggerEnter, rl::Collider&);
  RL_DETAIL_CHECK_RUN_POINT(OnTriggerStay, rl::Collider&);
  RL_DETAIL_CHECK_RUN_POINT(OnTriggerExit, rl::Collider&);
  RL_DETAIL_CHECK_RUN_POINT(OnCollisionEnter, const rl::Collision&);
  RL_DETAIL_CHECK_RUN_POINT(OnCollisionExit, const rl::Collision&);
  RL_DETAIL_CHECK_RUN_POINT(OnPointerEnter);
  RL_DETAIL_CHECK_RUN_POINT(OnPointerExit);
  RL_DETAIL_CHECK_RUN_POINT(OnPointerDown);
  RL_DETAIL_CHECK_RUN_POINT(OnPointerUp);
  RL_DETAIL_CHECK_RUN_POINT(OnPointerClick);

  RunPoints r;
  // `if constexpr` drops the lambda when T has no fitting member; a plain `if` would still compile
  // the call and fail. The cast is unchecked, so a slot may only be called with a component that
  // really is a T. Names that do not fit leave their slot as RunPoints initialises it.
  if constexpr (FitsAwake<T>) r.awake = [](Component* c) { static_cast<T*>(c)->Awake(); };
  if constexpr (FitsStart<T>) r.start = [](Component* c) { static_cast<T*>(c)->Start(); };
  if constexpr (FitsOnEnable<T>) r.onEnable = [](Component* c) { static_cast<T*>(c)->OnEnable(); };
  if constexpr (FitsOnDisable<T>) r.onDisable = [](Component* c) { static_cast<T*>(c)->OnDisable(); };
  if constexpr (FitsOnDestroy<T>) r.onDestroy = [](Component* c) { static_cast<T*>(c)->OnDestroy(); };
  if constexpr (FitsFixedUpdate<T>) r.fixedUpdate = [](Component* c) { static_cast<T*>(c)->FixedUpdate(); };
  if constexpr (FitsUpdate<T>) r.update = [](Component* c) { static_cast<T*>(c)->Update(); };
  if constexpr (FitsLateUpdate<T>) r.lateUpdate = [](Component* c) { static_cast<T*>(c)->LateUpdate(); };
  // The index is the event's place in the array: 0 enter, 1 stay, 2 exit. Code that reads the
  // slots must use the same order.
  if constexpr (FitsOnTriggerEnter<T>)
    r.trigger[0] = [](Component* c, Collider& o) { static_cast<T*>(c)->OnTriggerEnter(o); };
  if constexpr (FitsOnTriggerStay<T>)
    r.trigger[1] = [](Component* c, Collider& o) { static_cast<T*>(c)->OnTriggerStay(o); };
  if constexpr (FitsOnTriggerExit<T>)
    r.trigger[2] = [](Component* c, Collider& o) { static_cast<T*>(c)->OnTriggerExit(o); };
  // Collisions have no stay event, so exit is 1 here, not 2 as for triggers.
  if constexpr (FitsOnCollisionEnter<T>)
    r.collision[0] = [](Component* c, const Collision& o) { static_cast<T*>(c)->OnCollisionEnter(o); };
  if constexpr (FitsOnCollisionExit<T>)
    r.collision[1] = [](Component* c, const Collision& o) { static_cast<T*>(c)->OnCollisionExit(o); };
  // Pointer slots run enter 0, exit 1, down 2, up 3, click 4. They take no argument, so a handler
  // learns nothing about the pointer from the call itself.
  if constexpr (FitsOnPointerEnter<T>) r.pointer[0] = [](Component* c) { static_cast<T*>(c)->OnPointerEnter(); };
  if constexpr (FitsOnPointerExit<T>) r.pointer[1] = [](Component* c) { static_cast<T*>(c)->OnPointerExit(); };
  if constexpr (FitsOnPointerDown<T>) r.pointer[2] = [](Component* c) { static_cast<T*>(c)->OnPointerDown(); };
  if constexpr (FitsOnPointerUp<T>) r.pointer[3] = [](Component* c) { static_cast<T*>(c)->OnPointerUp(); };
  if constexpr (FitsOnPointerClick<T>) r.pointer[4] = [](Component* c) { static_cast<T*>(c)->OnPointerClick(); };
  return r;
}
#undef RL_DETAIL_CHECK_RUN_POINT

} // namespace rl::detail
