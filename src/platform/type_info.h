#pragma once
// Per-component-type registry: run points, named handlers and inspectable fields, built once per type.
#include <functional>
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
enum class FieldKind : uint8_t { Bool, Int, Float, String, Vec3, Object };

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<FieldValue(const Component&)> get;
  /// false when the value does not fit the field
  std::function<bool(Component&, const FieldValue&)> set;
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
  [[nodiscard]] const FieldInfo* FindField(std::string_view field) const;
  [[nodiscard]] const std::vector<FieldInfo>& fields() const { return fields_; }
  [[nodiscard]] const std::vector<HandlerInfo>& handlers() const { return handlers_; }

  void AddField(FieldInfo f);
  void AddHandler(HandlerInfo h);

  /// Every registered type by name (types register when first used).
  [[nodiscard]] static const TypeInfo* FindByName(std::string_view typeName);
  static void Register(const TypeInfo* type);

private:
  std::vector<FieldInfo> fields_;
  std::vector<HandlerInfo> handlers_;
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
