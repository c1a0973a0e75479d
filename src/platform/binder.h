#pragma once
// Builds a component type's TypeInfo: run points found by name, fields and handlers bound by Bind().
#include <charconv>
#include <concepts>
#include <string>
#include <type_traits>

#include "platform/game_object.h"

namespace rl {

class Scene;
GameObject* ResolveObjectPath(Scene& scene, std::string_view path); // defined by the scene

namespace detail {

template <class T>
bool ArgAs(const MessageArg& a, T& out) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>) {
    if (auto* i = std::get_if<int>(&a)) { out = static_cast<T>(*i); return true; }
    if (auto* f = std::get_if<float>(&a)) { out = static_cast<T>(*f); return true; }
    if (auto* s = std::get_if<std::string>(&a)) {
      if constexpr (std::is_same_v<T, bool>) {
        if (*s == "true") { out = true; return true; }
        if (*s == "false") { out = false; return true; }
      }
      try {
        size_t used = 0;
        const double v = std::stod(*s, &used);
        if (used != s->size()) return false;
        out = static_cast<T>(v);
        return true;
      } catch (...) {
        return false;
      }
    }
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string>(&a)) { out = *s; return true; }
    if (auto* i = std::get_if<int>(&a)) { out = std::to_string(*i); return true; }
    return false;
  } else {
    return false;
  }
}

template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static FieldValue Get(const bool& v) { return v; }
  static bool Set(bool& v, const FieldValue& f) {
    if (auto* b = std::get_if<bool>(&f)) { v = *b; return true; }
    if (auto* i = std::get_if<int>(&f)) { v = *i != 0; return true; }
    return false;
  }
};
template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
struct FieldTraits<N> {
  static constexpr FieldKind kind = std::is_integral_v<N> ? FieldKind::Int : FieldKind::Float;
  static FieldValue Get(const N& v) {
    if constexpr (std::is_integral_v<N>) return static_cast<int>(v);
    else return static_cast<float>(v);
  }
  static bool Set(N& v, const FieldValue& f) {
    if (auto* i = std::get_if<int>(&f)) { v = static_cast<N>(*i); return true; }
    if (auto* x = std::get_if<float>(&f)) { v = static_cast<N>(*x); return true; }
    if (auto* b = std::get_if<bool>(&f)) { v = static_cast<N>(*b); return true; }
    return false;
  }
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static FieldValue Get(const std::string& v) { return v; }
  static bool Set(std::string& v, const FieldValue& f) {
    if (auto* s = std::get_if<std::string>(&f)) { v = *s; return true; }
    return false;
  }
};
template <>
struct FieldTraits<glm::vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static FieldValue Get(const glm::vec3& v) { return v; }
  static bool Set(glm::vec3& v, const FieldValue& f) {
    if (auto* x = std::get_if<glm::vec3>(&f)) { v = *x; return true; }
    return false;
  }
};

template <class P>
GameObject* OwnerOf(P* p) {
  if constexpr (std::is_same_v<P, GameObject>) return p;
  else return p ? &p->gameObject() : nullptr;
}
template <class P>
P* FromObject(GameObject* o) {
  if (!o) return nullptr;
  if constexpr (std::is_same_v<P, GameObject>) return o;
  else if constexpr (std::is_same_v<P, Transform>) return &o->transform();
  else return o->GetComponent<P>();
}

template <class P>
  requires(std::is_same_v<P, GameObject> || std::is_same_v<P, Transform> || std::is_base_of_v<Component, P>)
struct FieldTraits<P*> {
  static constexpr FieldKind kind = FieldKind::Object;
  static FieldValue Get(P* const& v) { return OwnerOf(v); }
  static bool Set(P*& v, const FieldValue& f) {
    auto* o = std::get_if<GameObject*>(&f);
    if (!o) return false;
    P* p = FromObject<P>(*o);
    if (*o && !p) return false;
    v = p;
    return true;
  }
};
template <class P>
struct FieldTraits<Ref<P>> {
  static constexpr FieldKind kind = FieldKind::Object;
  static FieldValue Get(const Ref<P>& v) { return OwnerOf(v.get()); }
  static bool Set(Ref<P>& v, const FieldValue& f) {
    P* raw = nullptr;
    if (!FieldTraits<P*>::Set(raw, f)) return false;
    v.reset(raw);
    return true;
  }
};

template <class T>
RunPoints MakeRunPoints() {
  RunPoints r;
  if constexpr (requires(T& t) { t.Awake(); }) r.awake = [](Component* c) { static_cast<T*>(c)->Awake(); };
  if constexpr (requires(T& t) { t.Start(); }) r.start = [](Component* c) { static_cast<T*>(c)->Start(); };
  if constexpr (requires(T& t) { t.OnEnable(); }) r.onEnable = [](Component* c) { static_cast<T*>(c)->OnEnable(); };
  if constexpr (requires(T& t) { t.OnDisable(); }) r.onDisable = [](Component* c) { static_cast<T*>(c)->OnDisable(); };
  if constexpr (requires(T& t) { t.OnDestroy(); }) r.onDestroy = [](Component* c) { static_cast<T*>(c)->OnDestroy(); };
  if constexpr (requires(T& t) { t.FixedUpdate(); }) r.fixedUpdate = [](Component* c) { static_cast<T*>(c)->FixedUpdate(); };
  if constexpr (requires(T& t) { t.Update(); }) r.update = [](Component* c) { static_cast<T*>(c)->Update(); };
  if constexpr (requires(T& t) { t.LateUpdate(); }) r.lateUpdate = [](Component* c) { static_cast<T*>(c)->LateUpdate(); };
  if constexpr (requires(T& t, Collider& o) { t.OnTriggerEnter(o); })
    r.trigger[0] = [](Component* c, Collider& o) { static_cast<T*>(c)->OnTriggerEnter(o); };
  if constexpr (requires(T& t, Collider& o) { t.OnTriggerStay(o); })
    r.trigger[1] = [](Component* c, Collider& o) { static_cast<T*>(c)->OnTriggerStay(o); };
  if constexpr (requires(T& t, Collider& o) { t.OnTriggerExit(o); })
    r.trigger[2] = [](Component* c, Collider& o) { static_cast<T*>(c)->OnTriggerExit(o); };
  if constexpr (requires(T& t, const Collision& o) { t.OnCollisionEnter(o); })
    r.collision[0] = [](Component* c, const Collision& o) { static_cast<T*>(c)->OnCollisionEnter(o); };
  if constexpr (requires(T& t, const Collision& o) { t.OnCollisionExit(o); })
    r.collision[1] = [](Component* c, const Collision& o) { static_cast<T*>(c)->OnCollisionExit(o); };
  if constexpr (requires(T& t) { t.OnPointerEnter(); }) r.pointer[0] = [](Component* c) { static_cast<T*>(c)->OnPointerEnter(); };
  if constexpr (requires(T& t) { t.OnPointerExit(); }) r.pointer[1] = [](Component* c) { static_cast<T*>(c)->OnPointerExit(); };
  if constexpr (requires(T& t) { t.OnPointerDown(); }) r.pointer[2] = [](Component* c) { static_cast<T*>(c)->OnPointerDown(); };
  if constexpr (requires(T& t) { t.OnPointerUp(); }) r.pointer[3] = [](Component* c) { static_cast<T*>(c)->OnPointerUp(); };
  if constexpr (requires(T& t) { t.OnPointerClick(); }) r.pointer[4] = [](Component* c) { static_cast<T*>(c)->OnPointerClick(); };
  return r;
}

} // namespace detail

template <class T>
class Binder {
public:
  explicit Binder(TypeInfo& type) : type_(type) {}

  /// Registers a data member under `name` for scripts, tests and the inspector.
  template <class M>
  Binder& field(std::string_view name, M T::*member) {
    using Traits = detail::FieldTraits<M>;
    type_.AddField(FieldInfo{
        std::string(name), Traits::kind,
        [member](const Component& c) { return Traits::Get(static_cast<const T&>(c).*member); },
        [member](Component& c, const FieldValue& v) { return Traits::Set(static_cast<T&>(c).*member, v); }});
    return *this;
  }

  /// Registers a value read and written through functions.
  template <class V>
  Binder& property(std::string_view name, V (*get)(const T&), void (*set)(T&, const V&)) {
    using Traits = detail::FieldTraits<V>;
    type_.AddField(FieldInfo{std::string(name), Traits::kind,
                             [get](const Component& c) { return Traits::Get(get(static_cast<const T&>(c))); },
                             [set](Component& c, const FieldValue& fv) {
                               V v{};
                               if (!Traits::Set(v, fv)) return false;
                               if (set) set(static_cast<T&>(c), v);
                               return set != nullptr;
                             }});
    return *this;
  }

  /// Registers a method callable by name, with no argument or one int, float, bool, text or record.
  template <class R, class... A>
  Binder& handler(std::string_view name, R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "handlers take at most one argument");
    type_.AddHandler(HandlerInfo{std::string(name), [method](Component& c, const MessageArg& arg) {
                                   Call(static_cast<T&>(c), method, arg);
                                 }});
    return *this;
  }

private:
  template <class R>
  static void Finish(T& self, R&& result) {
    if constexpr (std::is_same_v<std::decay_t<R>, Task>) self.StartCoroutine(std::move(result));
  }
  template <class R>
  static void Call(T& self, R (T::*method)(), const MessageArg&) {
    if constexpr (std::is_void_v<R>) (self.*method)();
    else Finish(self, (self.*method)());
  }
  template <class R, class A>
  static void Call(T& self, R (T::*method)(A), const MessageArg& arg) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, std::string_view>) {
      std::string s;
      if (!detail::ArgAs(arg, s)) return;
      Invoke(self, method, std::string_view(s));
    } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, bool> ||
                         std::is_same_v<V, std::string>) {
      V v{};
      if (!detail::ArgAs(arg, v)) return;
      Invoke(self, method, v);
    } else {
      auto* rec = std::get_if<Record>(&arg);
      if (!rec || rec->type != typeid(V)) return;
      Invoke(self, method, *static_cast<const V*>(rec->ptr));
    }
  }
  template <class R, class A, class V>
  static void Invoke(T& self, R (T::*method)(A), V&& v) {
    if constexpr (std::is_void_v<R>) (self.*method)(std::forward<V>(v));
    else Finish(self, (self.*method)(std::forward<V>(v)));
  }

  TypeInfo& type_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo* const info = [] {
    auto* t = new TypeInfo();
    if constexpr (requires { T::kTypeName; }) t->name = T::kTypeName;
    else t->name = typeid(T).name();
    t->run = detail::MakeRunPoints<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      t->clone = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
    }
    if constexpr (requires(Binder<T>& b) { T::Bind(b); }) {
      Binder<T> b(*t);
      T::Bind(b);
    }
    TypeInfo::Register(t);
    return t;
  }();
  return *info;
}

} // namespace rl
