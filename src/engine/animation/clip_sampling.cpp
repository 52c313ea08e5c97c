// Sampling one clip straight onto an object, for poses baked from clips and plays without a
// state machine.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_bindings.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  AnimatorBindings bindings;
  bindings.Bind(root.GetTransform(), {this}, root);
  bindings.Apply(this, WrapTime(time), nullptr, 0, 0);
}

}  // namespace Engine
