// The animator's parameter calls: by name or hash, checked against the controller's types.
#include "engine/animation/animator.h"
#include "engine/base/log.h"

namespace Engine {

using ParameterType = AnimatorControllerParameterType;

// The gate for every parameter call: returns the entry if its type suits the call, else logs a
// warning and returns null, which setters take as nothing to do and getters as zero or false.
AnimatorParameters::Entry* Animator::Parameter(int hash, ParameterType type,
                                               std::string_view name) const {
  AnimatorParameters::Entry* e = parameters_.Find(hash);
  // A trigger also answers to the bool calls, but a bool doesn't answer to the trigger calls.
  const bool fits =
      e && (e->type == type || (type == ParameterType::Bool && e->type == ParameterType::Trigger));
  if (fits) return e;
  // One warning per hash for this animator, so a call repeated each frame doesn't flood the log.
  if (warned_.insert(hash).second) {
    // The best label at hand: the entry's own name, else the name the caller gave, else the bare
    // hash.
    const std::string label = e              ? "\"" + e->name + "\""
                              : name.empty() ? std::to_string(hash)
                                             : "\"" + std::string(name) + "\"";
    Log::Warning(e ? "animator parameter " + label + " has another type"
                   : "the animator has no parameter " + label,
                 *this);
  }
  return nullptr;
}

// Types aren't converted: setting a float on an int parameter warns and changes nothing.
void Animator::SetFloat(int hash, float value) {
  if (auto* e = Parameter(hash, ParameterType::Float)) e->f = value;
}
void Animator::SetInteger(int hash, int value) {
  if (auto* e = Parameter(hash, ParameterType::Int)) e->i = value;
}
void Animator::SetBool(int hash, bool value) {
  if (auto* e = Parameter(hash, ParameterType::Bool)) e->b = value;
}
// The trigger stays set until a transition that reads it fires or ResetTrigger clears it.
void Animator::SetTrigger(int hash) {
  if (auto* e = Parameter(hash, ParameterType::Trigger)) e->b = true;
}
void Animator::ResetTrigger(int hash) {
  if (auto* e = Parameter(hash, ParameterType::Trigger)) e->b = false;
}
// A result of 0 can mean a stored 0 as well as a missing or mistyped parameter; only the warning
// tells them apart.
float Animator::GetFloat(int hash) const {
  const auto* e = Parameter(hash, ParameterType::Float);
  return e ? e->f : 0.0f;
}
int Animator::GetInteger(int hash) const {
  const auto* e = Parameter(hash, ParameterType::Int);
  return e ? e->i : 0;
}
bool Animator::GetBool(int hash) const {
  const auto* e = Parameter(hash, ParameterType::Bool);
  return e && e->b;
}

// The calls by name hash it on every call, and pass the name on so that a warning can show it.
void Animator::SetFloat(const std::string& name, float value) {
  if (auto* e = Parameter(StringToHash(name), ParameterType::Float, name)) e->f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (auto* e = Parameter(StringToHash(name), ParameterType::Int, name)) e->i = value;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (auto* e = Parameter(StringToHash(name), ParameterType::Bool, name)) e->b = value;
}
void Animator::SetTrigger(const std::string& name) {
  if (auto* e = Parameter(StringToHash(name), ParameterType::Trigger, name)) e->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* e = Parameter(StringToHash(name), ParameterType::Trigger, name)) e->b = false;
}
float Animator::GetFloat(const std::string& name) const {
  const auto* e = Parameter(StringToHash(name), ParameterType::Float, name);
  return e ? e->f : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
  const auto* e = Parameter(StringToHash(name), ParameterType::Int, name);
  return e ? e->i : 0;
}
bool Animator::GetBool(const std::string& name) const {
  const auto* e = Parameter(StringToHash(name), ParameterType::Bool, name);
  return e && e->b;
}

}  // namespace Engine
