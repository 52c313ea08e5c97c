#pragma once
// The pieces around a figure's animations: the table from animation state to animation, the
// component that names a model's animator, one that dresses a model in a random material, and
// the names of the customer pool and its templates.

#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/character_animation.h"

namespace Engine {
class Material;
}

namespace Lumora {

// Filled in content, one animation for each state that a figure shows.
struct CharacterAnimationDictionary {
  Engine::OrderedDictionary<AnimationState, Engine::Ref<CharacterAnimation>> entries;

  // Null for a state without an entry.
  CharacterAnimation* Get(AnimationState state) const;

  static void Describe(Engine::TypeBuilder<CharacterAnimationDictionary>& type);
};

// Sits on a figure's model and names the model's animator.
class CharacterVisualConfig : public Engine::Component {
 public:
  Engine::Animator* Animator() const { return animator.Get(); }
  void SetAnimator(Engine::Animator* value) { animator = value; }

  static void Describe(Engine::TypeBuilder<CharacterVisualConfig>& type);

 protected:
  // Picks the first animator on the model or below it.
  void OnValidate() override;

 private:
  Engine::Ref<Engine::Animator> animator;
};

// Each time it is enabled, makes one of its materials, drawn at random, the renderer's first.
class RandomChangeMaterial : public Engine::Component {
 public:
  std::vector<std::shared_ptr<Engine::Material>> _materials;
  Engine::Ref<Engine::MeshRenderer> _skinnedMeshRenderer;

  static void Describe(Engine::TypeBuilder<RandomChangeMaterial>& type);

 protected:
  void OnEnable() override;
  // Picks the first renderer on the object or below it.
  void OnValidate() override;
};

namespace TagName {
inline constexpr const char* CustomerPool = "Customer";
inline constexpr const char* CustomerTemplate = "CustomerView";
inline constexpr const char* CustomerTemplate_VIP = "CustomerView_VIP";
inline constexpr const char* CustomerTemplate_Shipper = "CustomerView_Shipper";
inline constexpr const char* CustomerTemplate_Celebs = "CustomerView_Celebs";
}  // namespace TagName

}  // namespace Lumora
