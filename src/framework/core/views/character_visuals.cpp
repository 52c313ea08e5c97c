/*
 * Looks up a figure's animation by state, finds the animator of its model and puts a random
 * material on its renderer. The two OnValidate methods fill in the component references that the
 * run-time code later reads. OnEnable depends on that renderer reference and does nothing without
 * it.
 */
#include "framework/core/views/character_visuals.h"

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Lumora {

CharacterAnimation* CharacterAnimationDictionary::Get(AnimationState state) const {
  const Engine::Ref<CharacterAnimation>* found =
      const_cast<CharacterAnimationDictionary*>(this)->entries.Find(state);
  // Null has two causes here: the state has no entry, or its entry holds an empty reference.
  return found ? found->Get() : nullptr;
}

void CharacterAnimationDictionary::Describe(
    Engine::TypeBuilder<CharacterAnimationDictionary>& type) {
  type.Constructor<>().Field("entries", &CharacterAnimationDictionary::entries);
}

void CharacterVisualConfig::OnValidate() {
  animator = Owner().GetComponentInChildren<Engine::Animator>(true);
}

void CharacterVisualConfig::Describe(Engine::TypeBuilder<CharacterVisualConfig>& type) {
  type.Base<Engine::Component>().Constructor<>().Property(
      "Animator", &CharacterVisualConfig::Animator, &CharacterVisualConfig::SetAnimator);
}

void RandomChangeMaterial::OnEnable() {
  Engine::MeshRenderer* renderer = _skinnedMeshRenderer.Get();
  if (_materials.empty() || !renderer) return;
  const auto pick =
      static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_materials.size())));
  // Works on a local list and hands it back whole, so the other slots keep their materials: A, B,
  // C with M drawn becomes M, B, C.
  std::vector<std::shared_ptr<Engine::Material>> materials = renderer->sharedMaterials();
  // A renderer without materials gets one slot, since the next line writes to index 0.
  if (materials.empty()) materials.resize(1);
  materials[0] = _materials[pick];
  renderer->SetSharedMaterials(std::move(materials));
}

void RandomChangeMaterial::OnValidate() {
  _skinnedMeshRenderer = Owner().GetComponentInChildren<Engine::MeshRenderer>(true);
}

void RandomChangeMaterial::Describe(Engine::TypeBuilder<RandomChangeMaterial>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("_materials", &RandomChangeMaterial::_materials)
      .Field("_skinnedMeshRenderer", &RandomChangeMaterial::_skinnedMeshRenderer);
}

}  // namespace Lumora
