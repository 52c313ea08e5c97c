/*
 * Keeps one entry per declared parameter and tests transition conditions against the entries.
 * Reset fills the list from the controller's declarations, after which the game writes through the
 * pointers that Find returns. A transition asks Holds for each condition and calls ConsumeTriggers
 * when it fires.
 */
#include "engine/animation/animator_parameters.h"

#include "engine/animation/animation_hash.h"

namespace Engine {

using ParameterType = AnimatorControllerParameterType;

// Every pointer from an earlier Find is invalid after this.
void AnimatorParameters::Reset(const std::vector<AnimatorControllerParameter>& declared) {
  entries_.clear();
  for (const auto& p : declared) {
    const int hash = StringToHash(p.name);
    if (Find(hash)) continue;  // the first declaration of a name wins
    entries_.push_back(
        Entry{hash, p.name, p.parameterType, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
}

AnimatorParameters::Entry* AnimatorParameters::Find(int hash) {
  for (Entry& e : entries_)
    if (e.hash == hash) return &e;
  return nullptr;
}

const AnimatorParameters::Entry* AnimatorParameters::Find(int hash) const {
  // The cast is harmless, as the other Find changes nothing.
  return const_cast<AnimatorParameters*>(this)->Find(hash);
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
  const Entry* e = Find(StringToHash(condition.parameter));
  if (!e) return false;
  // A mode that doesn't suit the type fails, and so does IfNot on a missing parameter.
  const bool flag = e->type == ParameterType::Bool || e->type == ParameterType::Trigger;
  const float number = e->type == ParameterType::Int ? static_cast<float>(e->i) : e->f;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return flag && e->b;
    case AnimatorConditionMode::IfNot:
      return flag && !e->b;
    case AnimatorConditionMode::Greater:
      return !flag && number > condition.threshold;
    case AnimatorConditionMode::Less:
      return !flag && number < condition.threshold;
    case AnimatorConditionMode::Equals:
      return e->type == ParameterType::Int && number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return e->type == ParameterType::Int && number != condition.threshold;
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
  // Bools that the conditions read keep their value.
  for (const auto& c : conditions)
    if (Entry* e = Find(StringToHash(c.parameter)); e && e->type == ParameterType::Trigger)
      e->b = false;
}

}  // namespace Engine
