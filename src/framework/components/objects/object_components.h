#pragma once
// Small scene components wired in content that switch objects and components on and off,
// restart them, order siblings, copy draw-order settings, keep colliders apart, set the shadow
// distance while enabled, and scroll a texture.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/graphics/renderer_component.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/components/mechanics/bool3.h"

namespace Lumora {

class ObjectToggler : public Engine::Component {
 public:
  bool initOnAwake = false;
  bool initOnEnable = false;
  Bool3 initValue;
  bool toggleOnEnable = false;
  // Scene objects, components or anything else; what cannot be switched is reported.
  std::vector<Engine::Ref<Engine::Object>> objects;

  void Toggle() { Apply(std::nullopt); }
  void SetAll(bool b) { Apply(b); }
  void SetInit();

  void OnCreate() override;
  void OnEnable() override;

  static void Describe(Engine::TypeBuilder<ObjectToggler>& type);

 private:
  // Sets every entry to b, or inverts it without one.
  void Apply(std::optional<bool> b);
};

class ReEnabler : public Engine::Component {
 public:
  Engine::Ref<Engine::Component> targetMono;
  // This component's own object when absent.
  Engine::Ref<Engine::SceneObject> targetObject;
  bool oncePerFrame = false;
  long long LastReFrame = 0;

  void ReEnable();
  void _ReEnable(const Engine::Value&) { ReEnable(); }
  void ReActive();
  void _ReActive(const Engine::Value&) { ReActive(); }
  bool ShouldRe() const;
  void PreRe();

  static void Describe(Engine::TypeBuilder<ReEnabler>& type);
};

// A place among the indexers of an object's siblings, by value first, then by sibling order.
class SiblingIndexer : public Engine::Component {
 public:
  int value = 0;
  bool includeInactive = false;

  int CalculatingValue() const { return value; }
  int Index() const;
  static int GetIndex(const Engine::SceneObject& object);

  static void Describe(Engine::TypeBuilder<SiblingIndexer>& type);
};

// Copies the sorting layer and order of a parent canvas or renderer to renderers, with offsets.
class InheritSorting : public Engine::Component {
 public:
  enum class ParentType { Canvas = 0, Renderer = 1 };

  ParentType parentType = ParentType::Canvas;
  int offsetLayer = 0;
  int offsetOrder = 0;
  Engine::Ref<Engine::Component> manualParent;
  std::vector<Engine::Ref<Engine::RendererComponent>> manualRenderers;

  void Inherit();
  void OnEnable() override { Inherit(); }

  static void Describe(Engine::TypeBuilder<InheritSorting>& type);
};

class CollisionIgnorer : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Collider>> colliders1;
  std::vector<Engine::Ref<Engine::Collider>> colliders2;
  Bool3 ignoreOnAwake;

  // Every pair of one collider of each list stops (true) or starts again (false) touching.
  void ToggleIgnore(bool b);
  void SetIgnore() { ToggleIgnore(true); }
  void SetAllow() { ToggleIgnore(false); }

  void OnCreate() override;

  static void Describe(Engine::TypeBuilder<CollisionIgnorer>& type);
};

// Sets the shadow distance while enabled and gives the earlier one back when disabled, unless
// someone else changed it meanwhile.
class ShadowDistanceChanger : public Engine::Component {
 public:
  float distance = 100;
  std::optional<float> cachedDistance;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<ShadowDistanceChanger>& type);
};

// Scrolls a texture of a renderer by changing its offset every frame, through a property block.
class TextureRunner : public Engine::Component {
 public:
  Engine::Vector2 speed{1, 0};  // offset change per second
  int matIndex = -1;            // the material slot, -1 for the whole renderer
  Engine::Ref<Engine::RendererComponent> manualTarget;
  std::string textureName = "_MainTex";
  Engine::Vector4 curr;  // the texture's scale (x, y) and offset (z, w)

  // The manual target when it is live, else the renderer found on this object or below.
  Engine::RendererComponent* Target();
  std::string VecName() const { return textureName + "_ST"; }

  void OnCreate() override;
  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<TextureRunner>& type);

 private:
  Engine::Ref<Engine::RendererComponent> _target;
};

}  // namespace Lumora
