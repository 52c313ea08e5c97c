#pragma once
// A three-state setting for content: none, true or false, where leaving a thing as it is counts
// as a choice. The zero value is none. It lives outside the framework's namespace, as the other
// plain content values do.

#include <optional>
#include <string>

#include "engine/reflect/type_builder_fwd.h"

struct Bool3 {
  // Display names of the false, true and none choices for an editor; nothing at run time.
  struct NameAttribute {
    std::string nameF, nameT, nameN;
    bool hasNameN = false;
    NameAttribute(std::string f, std::string t) : nameF(std::move(f)), nameT(std::move(t)) {}
    NameAttribute(std::string f, std::string t, std::string n)
        : nameF(std::move(f)), nameT(std::move(t)), nameN(std::move(n)), hasNameN(true) {}
  };

  Bool3() = default;
  Bool3(std::optional<bool> value) : state(!value ? 0 : *value ? 1 : -1) {}
  Bool3(bool value) : state(value ? 1 : -1) {}
  Bool3(int value) : state(value == 0 ? 0 : value > 0 ? 1 : -1) {}

  bool IsNone() const { return state == 0; }
  bool IsTrue() const { return state > 0; }
  bool IsFalse() const { return state < 0; }
  bool Equals(bool other) const { return other ? IsTrue() : IsFalse(); }
  bool Equals(Bool3 other) const { return state == other.state; }
  bool operator==(Bool3 other) const { return Equals(other); }
  int GetHashCode() const { return state; }
  std::string ToString() const { return IsTrue() ? "True" : IsFalse() ? "False" : "None"; }

  static void Describe(Engine::TypeBuilder<Bool3>& type);

 private:
  int state = 0;  // 0 none, above 0 true, below 0 false
};
