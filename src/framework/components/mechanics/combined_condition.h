#pragma once
// A truth value made of votes: each owner sets its own vote, the votes combine with AND or OR
// (any other operator gives the default), and a flip of the combined value is announced once.
// Owners are any objects, told apart by identity; votes are never withdrawn.

#include <functional>

#include "engine/base/ordered_map.h"
#include "framework/util/small_flags.h"

namespace Lumora {

class CombinedCondition {
 public:
  LogicOperatorType type = LogicOperatorType::AND;
  std::function<void()> OnValueChanged;

  CombinedCondition() = default;
  explicit CombinedCondition(bool def) : _defaultValue(def) {}

  bool defaultValue() const { return _defaultValue; }
  bool Value() const;
  explicit operator bool() const { return Value(); }

  // An owner's vote, false for one that never voted (and nothing is added).
  bool operator[](const void* owner) const;
  void Set(const void* owner, bool value);
  // Every existing vote to b; no owner is added.
  void SetAll(bool b);

 private:
  void ChangeAndTell(const std::function<void()>& change);

  bool _defaultValue = false;
  Engine::OrderedDictionary<const void*, bool> dict;
};

}  // namespace Lumora
