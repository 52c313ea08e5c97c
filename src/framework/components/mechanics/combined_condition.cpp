/*
 * Combines the owners' votes on each read and routes both setters through ChangeAndTell, which
 * compares the result before and after.
 */
#include "framework/components/mechanics/combined_condition.h"

#include <vector>

namespace Lumora {

bool CombinedCondition::Value() const {
  if (dict.Empty()) return _defaultValue;
  switch (type) {
    case LogicOperatorType::AND:
      for (const auto& [owner, vote] : dict)
        if (!vote) return false;
      return true;
    case LogicOperatorType::OR:
      for (const auto& [owner, vote] : dict)
        if (vote) return true;
      return false;
    default:
      return _defaultValue;
  }
}

bool CombinedCondition::operator[](const void* owner) const {
  const bool* vote = dict.Find(owner);
  return vote ? *vote : false;
}

void CombinedCondition::Set(const void* owner, bool value) {
  ChangeAndTell([&] { dict.Set(owner, value); });
}

void CombinedCondition::SetAll(bool b) {
  ChangeAndTell([&] {
    // The keys are copied first, because Set writes to the dictionary they come from.
    std::vector<const void*> owners(dict.Keys().begin(), dict.Keys().end());
    for (const void* owner : owners) dict.Set(owner, b);
  });
}

void CombinedCondition::ChangeAndTell(const std::function<void()>& change) {
  // Without votes this is the default, so a first vote can flip it: with default false, a single
  // true vote is announced. Under AND, a second true vote then is not.
  const bool before = Value();
  change();
  if (Value() == before) return;
  // A copy runs, so that the handler may replace itself.
  if (auto tell = OnValueChanged) tell();
}

}  // namespace Lumora
