/*
 * Turns a component class into a run-time description whose members can be reached by name with
 * their C++ types erased. On first use TypeOf<T>() fills a TypeInfo, hands it through a Binder<T>
 * to the class's own Bind, if it has one, and registers the result. Member accessors and handlers
 * are stored as lambdas that cast the Component back to T and convert through FieldTraits or
 * ArgAs, so a value of the wrong kind is refused rather than written. Object references travel as
 * GameObject pointers, and repoint functions redirect them when a tree is copied.
 */
#pragma once
// Builds a component type's TypeInfo: run points found by name, fields and handlers bound by Bind().
#include <array>
#include <charconv>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/class_field.h"
#include "platform/dispatch.h"
#include "platform/game_object.h"
#include "platform/run_points.h"

namespace rl {

class Scene;
GameObject* ResolveObjectPath(Scene& scene, std::string_view path); // defined by the scene

namespace detail {

// Converts a message argument to a handler's parameter type, or returns false and leaves `out`
// untouched. An int or float is cast, so 2.9 becomes 2 for an int and true for a bool. A T other
// than int, float, bool or std::string is refused outright.
template <class T>
bool ArgAs(const MessageArg& a, T& out) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>) {
    if (auto* i = std::get_if<int>(&a)) {
      out = static_cast<T>(*i);
      return true;
    }
    if (auto* f = std::get_if<float>(&a)) {
      out = static_cast<T>(*f);
      return true;
    }
    if (auto* s = std::get_if<std::string>(&a)) {
      // The two words are tried first; other text falls through to the number parse, so "0" gives
      // false and "1" gives true.
      if constexpr (std::is_same_v<T, bool>) {
        if (*s == "true") {
          out = true;
          return true;
        }
        if (*s == "false") {
          out = false;
          return true;
        }
      }
      // stod throws on text with no leading number, such as "", and on a value outside double's
      // range; both end as a refusal.
      try {
        size_t used = 0;
        const double v = std::stod(*s, &used);
        // The whole text must be the number: "12abc" parses as 12 with `used` at 2 of 5 characters
        // and is refused.
        if (used != s->size()) return false;
        out = static_cast<T>(v);
        return true;
      } catch (...) {
        return false;
      }
    }
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string>(&a)) {
      out = *s;
      return true;
    }
    // An int becomes its digits, 7 giving "7". A float has no text form here, so a text handler
    // that is sent one is not called.
    if (auto* i = std::get_if<int>(&a)) {
      out = std::to_string(*i);
      return true;
    }
    return false;
  } else {
    return false;
  }
}

// Translates between a member of type M and a FieldValue. Set reports whether the value's kind
// fitted and leaves the member alone if not. A type without a specialisation does not compile when
// bound.
template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static FieldValue Get(const bool& v) { return v; }
  static bool Set(bool& v, const FieldValue& f) {
    if (auto* b = std::get_if<bool>(&f)) {
      v = *b;
      return true;
    }
    if (auto* i = std::get_if<int>(&f)) {
      v = *i != 0;
      return true;
    }
    return false;
  }
};
// Integral types are read out as int and floating ones as float, so a double passes through float.
// Set takes int, float or bool whatever N is: 2.9 stored in an int member gives 2, and true gives
// 1.
template <class N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) struct FieldTraits<N> {
  static constexpr FieldKind kind = std::is_integral_v<N> ? FieldKind::Int : FieldKind::Float;
  static FieldValue Get(const N& v) {
    if constexpr (std::is_integral_v<N>)
      return static_cast<int>(v);
    else
      return static_cast<float>(v);
  }
  static bool Set(N& v, const FieldValue& f) {
    if (auto* i = std::get_if<int>(&f)) {
      v = static_cast<N>(*i);
      return true;
    }
    if (auto* x = std::get_if<float>(&f)) {
      v = static_cast<N>(*x);
      return true;
    }
    if (auto* b = std::get_if<bool>(&f)) {
      v = static_cast<N>(*b);
      return true;
    }
    return false;
  }
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static FieldValue Get(const std::string& v) { return v; }
  static bool Set(std::string& v, const FieldValue& f) {
    if (auto* s = std::get_if<std::string>(&f)) {
      v = *s;
      return true;
    }
    return false;
  }
};
template <>
struct FieldTraits<glm::vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static FieldValue Get(const glm::vec3& v) { return v; }
  static bool Set(glm::vec3& v, const FieldValue& f) {
    if (auto* x = std::get_if<glm::vec3>(&f)) {
      v = *x;
      return true;
    }
    return false;
  }
};

// A component reference is shown to the outside as the object that carries it; a null reference
// stays null.
template <class P>
GameObject* OwnerOf(P* p) {
  if constexpr (std::is_same_v<P, GameObject>)
    return p;
  else
    return p ? &p->gameObject() : nullptr;
}
template <class P>
P* FromObject(GameObject* o) {
  if (!o) return nullptr;
  if constexpr (std::is_same_v<P, GameObject>)
    return o;
  else if constexpr (std::is_same_v<P, Transform>)
    return &o->transform();
  else
    return o->GetComponent<P>();
}

/// The copy of `p` when it lies in the copied tree; components are keyed as Component*, so a reference to
/// the second collider of an object reaches the copy's second collider.
template <class P>
P* CopyOf(P* p, const CopyMap& map) {
  if (!p) return nullptr;
  if constexpr (std::is_base_of_v<Component, P>) {
    // The map compares untyped addresses, and a P* may differ from the Component* of the same
    // component, so the key is cast to Component* first. The result goes back through Component*
    // for the same reason.
    auto it = map.find(static_cast<const Component*>(p));
    return it == map.end() ? p : static_cast<P*>(static_cast<Component*>(it->second));
  } else {
    auto it = map.find(p);
    // A reference that leads out of the copied tree is not in the map and keeps its target.
    return it == map.end() ? p : static_cast<P*>(it->second);
  }
}

template <class P>
requires(std::is_same_v<P, GameObject> || std::is_same_v<P, Transform> ||
         std::is_base_of_v<Component, P>) struct FieldTraits<P*> {
  static constexpr FieldKind kind = FieldKind::Object;
  static FieldValue Get(P* const& v) { return OwnerOf(v); }
  static bool Set(P*& v, const FieldValue& f) {
    auto* o = std::get_if<GameObject*>(&f);
    if (!o) return false;
    P* p = FromObject<P>(*o);
    // A null object clears the reference, but an object that lacks a P is refused and the old
    // reference stays.
    if (*o && !p) return false;
    v = p;
    return true;
  }
  // Works on the pointer itself, not through Get and Set: those pass only the owning object, which
  // does not say which of several P components was meant.
  static void Repoint(P*& v, const CopyMap& map) { v = CopyOf(v, map); }
};
template <class P>
struct FieldTraits<Ref<P>> {
  static constexpr FieldKind kind = FieldKind::Object;
  static FieldValue Get(const Ref<P>& v) { return OwnerOf(v.get()); }
  static bool Set(Ref<P>& v, const FieldValue& f) {
    P* raw = nullptr;
    // Goes through a raw pointer so that both kinds of reference follow the same rules; `v` is
    // reset only once the value is accepted.
    if (!FieldTraits<P*>::Set(raw, f)) return false;
    v.reset(raw);
    return true;
  }
  static void Repoint(Ref<P>& v, const CopyMap& map) {
    P* now = v.get();
    if (P* copy = CopyOf(now, map); copy != now) v.reset(copy);
  }
};

/// std::vector and std::array of field values register as lists.
template <class C>
struct ListTraits {
  static constexpr bool isList = false;
};
template <class E, class A>
struct ListTraits<std::vector<E, A>> {
  static constexpr bool isList = true;
  static constexpr bool resizable = true;
  using Element = E;
};
template <class E, size_t N>
struct ListTraits<std::array<E, N>> {
  static constexpr bool isList = true;
  static constexpr bool resizable = false;
  using Element = E;
};

// True only where FieldTraits<M> has a Repoint, which means raw object pointers and Ref; plain
// values need no redirecting after a copy.
template <class M>
concept Repointable = requires(M& m, const CopyMap& map) {
  FieldTraits<M>::Repoint(m, map);
};

} // namespace detail

// Writes into a TypeInfo it does not own. The lambdas it stores capture member pointers, never the
// Binder, so the Binder may go away once Bind returns.
template <class T>
class Binder {
public:
  explicit Binder(TypeInfo& type) : type_(type) {}

  /// Registers a data member under `name` for scripts, tests and the inspector. A std::vector or std::array
  /// registers as a list ("name[i]", "name.size"). `null` says whether an object reference (or list of them)
  /// may stay unset after the scene's builder has run.
  template <class M>
  Binder& field(std::string_view name, M T::*member, Null null = Null::Reported) {
    if constexpr (detail::ListTraits<M>::isList) {
      return list(name, member, null);
    } else {
      using Traits = detail::FieldTraits<M>;
      // The casts to T are unchecked: these accessors must be handed a component that really is a
      // T.
      FieldInfo f{std::string(name), Traits::kind,
                  [member](const Component& c) { return Traits::Get(static_cast<const T&>(c).*member); },
                  [member](Component& c, const FieldValue& v) { return Traits::Set(static_cast<T&>(c).*member, v); }};
      f.nullAllowed = null == Null::Allowed;
      if constexpr (detail::Repointable<M>) {
        f.repoint = [member](Component& c, const CopyMap& map) { Traits::Repoint(static_cast<T&>(c).*member, map); };
      }
      type_.AddField(std::move(f));
      return *this;
    }
  }

  /// Registers a class-wide field under `name`, read and set through any component of the type. A scene's
  /// builder does not wire these, so the wiring check passes them over.
  template <class M>
  Binder& classField(std::string_view name, ClassField<M>* field) {
    using Traits = detail::FieldTraits<M>;
    // Set changes the current value and not the start value, so ClassFields::RestoreAll() still
    // undoes it.
    FieldInfo f{std::string(name), Traits::kind, [field](const Component&) { return Traits::Get(field->value()); },
                [field](Component&, const FieldValue& v) { return Traits::Set(field->value(), v); }};
    f.nullAllowed = true;
    type_.AddField(std::move(f));
    return *this;
  }

  /// Registers a value read and written through functions.
  template <class V>
  Binder& property(std::string_view name, V (*get)(const T&), void (*set)(T&, const V&), Null null = Null::Reported) {
    using Traits = detail::FieldTraits<V>;
    FieldInfo f{std::string(name), Traits::kind,
                [get](const Component& c) { return Traits::Get(get(static_cast<const T&>(c))); },
                [set](Component& c, const FieldValue& fv) {
                  // The setter sees a value only after it has converted. With a null `set` the
                  // property is read-only, and every write returns false.
                  V v{};
                  if (!Traits::Set(v, fv)) return false;
                  if (set) set(static_cast<T&>(c), v);
                  return set != nullptr;
                }};
    f.nullAllowed = null == Null::Allowed;
    type_.AddField(std::move(f));
    return *this;
  }

  /// Registers a method callable by name, with no argument or one int, float, bool, text or record.
  template <class R, class... A>
  Binder& handler(std::string_view name, R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "handlers take at most one argument");
    type_.AddHandler(HandlerInfo{std::string(name), [method](Component& c, const MessageArg& arg) {
                                   // Held for the whole call, so Engine::busy() is true while the
                                   // handler runs and a Quit() made there waits for the frame
                                   // boundary.
                                   const DispatchScope dispatching;
                                   Call(static_cast<T&>(c), method, arg);
                                 }});
    return *this;
  }

private:
  template <class M>
  Binder& list(std::string_view name, M T::*member, Null null) {
    using List = detail::ListTraits<M>;
    using E = typename List::Element;
    using Traits = detail::FieldTraits<E>;
    // The list's own value is its length: reading gives the size, and writing an int resizes a
    // vector.
    FieldInfo f{std::string(name), FieldKind::List,
                [member](const Component& c) {
                  return FieldValue(static_cast<int>((static_cast<const T&>(c).*member).size()));
                },
                [member](Component& c, const FieldValue& v) {
                  const int* n = std::get_if<int>(&v);
                  // A negative length must be stopped here, as the cast to size_t would turn it
                  // into a huge one.
                  if (!n || *n < 0) return false;
                  auto& l = static_cast<T&>(c).*member;
                  if constexpr (List::resizable) {
                    l.resize(static_cast<size_t>(*n));
                    return true;
                  } else {
                    // An array cannot change length, so only its own size is accepted: for three
                    // elements, 3 succeeds and 4 fails.
                    return static_cast<size_t>(*n) == l.size();
                  }
                }};
    f.nullAllowed = null == Null::Allowed;
    f.elementKind = Traits::kind;
    f.getAt = [member](const Component& c, size_t i) {
      const auto& l = static_cast<const T&>(c).*member;
      // An index past the end reads as a default element, so the caller still gets a value of the
      // element's kind.
      return i < l.size() ? Traits::Get(l[i]) : Traits::Get(E{});
    };
    f.setAt = [member](Component& c, size_t i, const FieldValue& v) {
      auto& l = static_cast<T&>(c).*member;
      // Writing does not grow the list; set its length first.
      if (i >= l.size()) return false;
      E e = l[i]; // through a copy: std::vector<bool> hands out proxies
      if (!Traits::Set(e, v)) return false;
      l[i] = std::move(e);
      return true;
    };
    if constexpr (detail::Repointable<E>) {
      f.repoint = [member](Component& c, const CopyMap& map) {
        // Binding by E& works because std::vector<bool>, whose proxies would not bind, is not
        // Repointable and never gets here.
        for (E& e : static_cast<T&>(c).*member) Traits::Repoint(e, map);
      };
    }
    type_.AddField(std::move(f));
    return *this;
  }

  // A handler that returns a Task is a coroutine and is started on the component; any other result
  // is dropped.
  template <class R>
  static void Finish(T& self, R&& result) {
    if constexpr (std::is_same_v<std::decay_t<R>, Task>) self.StartCoroutine(std::move(result));
  }
  // A handler without a parameter runs whatever the argument is.
  template <class R>
  static void Call(T& self, R (T::*method)(), const MessageArg&) {
    if constexpr (std::is_void_v<R>)
      (self.*method)();
    else
      Finish(self, (self.*method)());
  }
  // Picks the conversion from the parameter type without const and reference. If the argument does
  // not fit, the handler is silently not called.
  template <class R, class A>
  static void Call(T& self, R (T::*method)(A), const MessageArg& arg) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, std::string_view>) {
      // The view points into `s`, which lives only until Invoke returns; a handler that keeps the
      // text needs its own copy.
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
      // The type must match exactly, since `ptr` is untyped and the cast below relies on this
      // test. A record derived from V is refused too.
      if (!rec || rec->type != typeid(V)) return;
      Invoke(self, method, *static_cast<const V*>(rec->ptr));
    }
  }
  template <class R, class A, class V>
  static void Invoke(T& self, R (T::*method)(A), V&& v) {
    if constexpr (std::is_void_v<R>)
      (self.*method)(std::forward<V>(v));
    else
      Finish(self, (self.*method)(std::forward<V>(v)));
  }

  TypeInfo& type_;
};

// The description is built once, under the language's guard for local statics, and is never
// deleted, so pointers to it stay valid until the program ends.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo* const info = [] {
    auto* t = new TypeInfo();
    if constexpr (requires { T::kTypeName; })
      t->name = T::kTypeName;
    else
      t->name = typeid(T).name();
    t->run = detail::MakeRunPoints<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      // Component's copy constructor carries over only the enabled flag, so a clone starts not yet
      // awoken, with no object and a LifeToken of its own.
      t->clone = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
    }
    if constexpr (requires(Binder<T> & b) { T::Bind(b); }) {
      Binder<T> b(*t);
      // Bind must not call TypeOf<T>() for its own T: that would re-enter the initialisation of
      // `info`, which is undefined.
      T::Bind(b);
    }
    // Comes last, so the registry receives a description that already has its run points and
    // fields.
    TypeInfo::Register(t);
    return t;
  }();
  return *info;
}

} // namespace rl
