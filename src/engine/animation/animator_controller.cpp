/*
 * Builds a controller's layers, states, parameters and transitions in code and answers lookups
 * over them. The adding methods append a default record, fill in its key fields and return a
 * reference for the remaining settings. Since the records sit in vectors, such a reference holds
 * only until the next record is added to the same list or the list is otherwise reallocated.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation_hash.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

AnimatorControllerLayer& AnimatorController::Layer(int layer) {
  // Only layer 0 is made on demand: on an empty controller Layer(0) adds it, while Layer(1)
  // throws.
  if (layers.empty() && layer == 0) layers.emplace_back();
  if (layer < 0 || layer >= static_cast<int>(layers.size()))
    throw std::out_of_range("the controller has no layer " + std::to_string(layer));
  return layers[layer];
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip* motion, int layer) {
  AnimatorState& state = Layer(layer).states.emplace_back();
  state.name = std::move(name);
  state.motion = motion;
  return state;
}

AnimatorControllerParameter& AnimatorController::AddParameter(
    std::string name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter& p = parameters.emplace_back();
  p.name = std::move(name);
  p.parameterType = type;
  return p;
}

AnimatorStateTransition& AnimatorController::AddTransition(std::string from, std::string to,
                                                           int layer) {
  AnimatorStateTransition& t = Layer(layer).transitions.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  return t;
}

// Hashes each name in turn, so the cost grows with the states, and the first of several states
// with one hash wins.
int AnimatorController::FindState(int layer, int nameHash) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (StringToHash(states[i].name) == nameHash) return static_cast<int>(i);
  return -1;
}

// States without a clip are skipped.
std::vector<AnimationClip*> AnimatorController::animationClips() const {
  std::vector<AnimationClip*> clips;
  for (const auto& layer : layers)
    for (const auto& state : layer.states)
      if (AnimationClip* clip = state.motion.Get();
          clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
        clips.push_back(clip);
  return clips;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Name("Engine.AnimatorController")
      .Base<DataAsset>()
      .Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers);
}

}  // namespace Engine
