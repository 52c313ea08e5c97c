#pragma once
// The live values of an animator's parameters, looked up by name hash. The controller declares
// them with their types and defaults; this holds what the game set since.

#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace Engine {

class AnimatorParameters {
 public:
  struct Entry {
    int hash = 0;
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;  // bools and triggers
  };

  // Back to the controller's parameters and their defaults.
  void Reset(const std::vector<AnimatorControllerParameter>& declared);

  // Null when there is no parameter of that hash.
  Entry* Find(int hash);
  const Entry* Find(int hash) const;
  const std::vector<Entry>& entries() const { return entries_; }

  // Whether the condition holds now. A missing parameter or one of the wrong type fails it.
  bool Holds(const AnimatorCondition& condition) const;
  // Clears the triggers that the conditions read, once a transition on them fired.
  void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

 private:
  std::vector<Entry> entries_;
};

}  // namespace Engine
