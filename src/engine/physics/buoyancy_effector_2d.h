#pragma once
// A liquid for 2D bodies. The colliders on the effector's object that are marked usedByEffector
// make its area; every physics step each collider of a moving body that overlaps the area is
// pushed up by the weight of the liquid it displaces below the surface, slowed by drag in
// proportion to how deep it is, and carried along by the flow.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class BuoyancyEffector2D final : public Component {
 public:
  // The surface's height in the effector's local y.
  float surfaceLevel = 0;
  // Mass per unit of area: a body floats when its mass is below density × its area.
  float density = 2;
  // Drag on the part of a body below the surface, per unit of its submerged share.
  float linearDrag = 1;
  float angularDrag = 1;
  // The flow's direction in degrees (0 is +x, counter-clockwise), its force, and the most that
  // its force varies from step to step.
  float flowAngle = 0;
  float flowMagnitude = 0;
  float flowVariation = 0;

  // The surface's height in world y.
  float SurfaceWorldY() const;

  void OnEnable() override;
  void OnDisable() override;
  ~BuoyancyEffector2D() override;

  static void Describe(TypeBuilder<BuoyancyEffector2D>& type);
};

}  // namespace Engine
