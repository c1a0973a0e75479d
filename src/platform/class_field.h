#pragma once
// Class-wide (static) fields of game components that a new engine puts back to their start values, so a
// run (or a test) never inherits what the last one left behind.
//
//   class oyunici : public rl::Component {
//     static inline rl::ClassField<bool> flip{false};
//   };
//   oyunici::flip = true; if (oyunici::flip) ...   // reads and writes like the plain value
#include <functional>
#include <utility>
#include <vector>

namespace rl {

/// The registry of class-wide fields; Engine's constructor calls RestoreAll.
class ClassFields {
public:
  using Restore = void (*)(void* field);
  /// A closure that puts one field back to the value it held when the closure was made.
  using Capture = std::function<void()> (*)(void* field);
  /// The values every field holds at one moment, to put back later (after watching a replay, say).
  using Snapshot = std::vector<std::function<void()>>;
  static void Register(void* field, Restore restore, Capture capture);
  static void Unregister(void* field);
  /// Every registered field back to the value it started with.
  static void RestoreAll();
  [[nodiscard]] static Snapshot Save();
  /// Puts back what `Save` saw; fields made since keep their values.
  static void Load(const Snapshot& snapshot);
  [[nodiscard]] static int count();
};

template <class T>
class ClassField {
public:
  ClassField(T start = T{}) : value_(start), start_(std::move(start)) { // NOLINT: `= false` reads like a plain static
    ClassFields::Register(
        this,
        [](void* f) {
          auto* self = static_cast<ClassField*>(f);
          self->value_ = self->start_;
        },
        [](void* f) -> std::function<void()> {
          auto* self = static_cast<ClassField*>(f);
          return [self, v = self->value_] { self->value_ = v; };
        });
  }
  ~ClassField() { ClassFields::Unregister(this); }
  ClassField(const ClassField&) = delete;
  ClassField& operator=(const ClassField&) = delete;

  ClassField& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  ClassField& operator=(T&& v) {
    value_ = std::move(v);
    return *this;
  }
  operator T&() { return value_; }             // NOLINT: implicit on purpose, reads like the value
  operator const T&() const { return value_; } // NOLINT
  [[nodiscard]] T& value() { return value_; }
  [[nodiscard]] const T& value() const { return value_; }
  [[nodiscard]] const T& startValue() const { return start_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

  // Compound assignments and steps: the built-in ones do not look through the conversion.
  template <class U>
  ClassField& operator+=(const U& u) {
    value_ += u;
    return *this;
  }
  template <class U>
  ClassField& operator-=(const U& u) {
    value_ -= u;
    return *this;
  }
  template <class U>
  ClassField& operator*=(const U& u) {
    value_ *= u;
    return *this;
  }
  template <class U>
  ClassField& operator/=(const U& u) {
    value_ /= u;
    return *this;
  }
  ClassField& operator++() {
    ++value_;
    return *this;
  }
  T operator++(int) { return value_++; }
  ClassField& operator--() {
    --value_;
    return *this;
  }
  T operator--(int) { return value_--; }

private:
  T value_;
  T start_;
};

} // namespace rl
