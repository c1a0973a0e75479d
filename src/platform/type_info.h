#pragma once
// Per-component-type registry: run points, named handlers and inspectable fields, built once per type.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace rl {

class Component;
class GameObject;
class Collider;
struct Collision;

/// A record passed by a message (for example a notification); the handler names the type it expects.
struct Record {
  const void* ptr = nullptr;
  std::type_index type = typeid(void);
};
template <class R>
Record MakeRecord(const R& r) {
  return Record{&r, typeid(R)};
}

using MessageArg = std::variant<std::monostate, int, float, std::string, Record>;
using FieldValue = std::variant<bool, int, float, std::string, glm::vec3, GameObject*>;
/// An Object field holds a GameObject, Transform or component reference (read and set through its object);
/// a List is a std::vector or std::array of one of the other kinds.
enum class FieldKind : uint8_t { Bool, Int, Float, String, Vec3, Object, List };

/// Where the objects of a copied tree went: the originals' GameObject*, Transform* and Component* (as
/// Component*) addresses to the copies' addresses of the same kind.
using CopyMap = std::unordered_map<const void*, void*>;

/// How the wiring check after a scene's builder treats an object reference it left null.
enum class Null : uint8_t { Reported, Allowed };

struct FieldInfo {
  std::string name;
  FieldKind kind;
  /// A List reads as its element count (an int) and is resized by setting one.
  std::function<FieldValue(const Component&)> get;
  /// false when the value does not fit the field
  std::function<bool(Component&, const FieldValue&)> set;
  /// Object fields and lists of objects: a null left by the scene's builder is fine.
  bool nullAllowed = false;

  /// Lists: what each element is, and the elements by index. getAt past the end reads the element kind's
  /// empty value (0, "", null); setAt past the end is false. Also reachable as fields "name[i]" and
  /// "name.size" through TypeInfo::FindField.
  FieldKind elementKind = FieldKind::Int;
  std::function<FieldValue(const Component&, size_t)> getAt{};
  std::function<bool(Component&, size_t, const FieldValue&)> setAt{};

  /// Points the field's references (one, or every element of a list) that lead into a copied tree at the
  /// copies. Set by Binder::field for object references; empty for properties.
  std::function<void(Component&, const CopyMap&)> repoint{};

  [[nodiscard]] bool holdsObjects() const {
    return kind == FieldKind::Object || (kind == FieldKind::List && elementKind == FieldKind::Object);
  }
};

struct HandlerInfo {
  std::string name;
  std::function<void(Component&, const MessageArg&)> call;
};

enum class PointerEvent : uint8_t { Enter, Exit, Down, Up, Click };
enum class TriggerEvent : uint8_t { Enter, Stay, Exit };
enum class CollisionEvent : uint8_t { Enter, Exit };

struct RunPoints {
  using Fn = void (*)(Component*);
  Fn awake = nullptr;
  Fn start = nullptr;
  Fn onEnable = nullptr;
  Fn onDisable = nullptr;
  Fn onDestroy = nullptr;
  Fn fixedUpdate = nullptr;
  Fn update = nullptr;
  Fn lateUpdate = nullptr;
  void (*trigger[3])(Component*, Collider&) = {};
  void (*collision[2])(Component*, const Collision&) = {};
  Fn pointer[5] = {};
};

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class TypeInfo {
public:
  std::string_view name;
  RunPoints run;
  /// copies a component's settings for Instantiate; null when the type cannot be copied
  Component* (*clone)(const Component&) = nullptr;

  [[nodiscard]] const HandlerInfo* FindHandler(std::string_view handler) const;
  /// A registered field; for a list also "name[i]" (one element) and "name.size" (its count, settable).
  [[nodiscard]] const FieldInfo* FindField(std::string_view field) const;
  [[nodiscard]] const std::vector<FieldInfo>& fields() const { return fields_; }
  [[nodiscard]] const std::vector<HandlerInfo>& handlers() const { return handlers_; }

  void AddField(FieldInfo f);
  void AddHandler(HandlerInfo h);

  /// Every registered type by name (types register when first used).
  [[nodiscard]] static const TypeInfo* FindByName(std::string_view typeName);
  static void Register(const TypeInfo* type);

private:
  [[nodiscard]] const FieldInfo* ListPart(std::string_view field) const;

  std::vector<FieldInfo> fields_;
  std::vector<HandlerInfo> handlers_;
  /// "name[i]" and "name.size" of lists, made when first asked for
  mutable std::unordered_map<std::string, std::unique_ptr<FieldInfo>, StringHash, std::equal_to<>> listParts_;
  std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> fieldIndex_;
  std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> handlerIndex_;
};

template <class T>
const TypeInfo& TypeOf();

} // namespace rl

/// Names a component type for the registry: RL_COMPONENT(oyunici) inside the class body.
#define RL_COMPONENT(Type) \
public:                    \
  static constexpr std::string_view kTypeName = #Type;
