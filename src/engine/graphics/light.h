#pragma once
// Lights in the scene. A directional light is the sun (its object's forward is the way the light
// travels); a spot light is a lamp with a cone. RenderSettings holds the scene-wide sky and
// ground ambient. Each frame the enabled ones become the frame's Lighting.

#include "engine/base/color.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightType { Spot, Directional };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color(1.0f, 0.96f, 0.88f, 1.0f);
  float intensity = 1.0f;
  float range = 5.0f;            // spot lights: how far the light reaches
  float spotAngle = 60.0f;       // spot lights: the full outer cone, degrees
  float innerSpotAngle = 40.0f;  // spot lights: the full cone at full strength, degrees

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Light>& type);
};

class RenderSettings : public Component {
 public:
  // A cool sky above and warm bounce light from the ground below.
  static constexpr Color kSky = Color(0.62f, 0.66f, 0.74f, 1.0f);
  static constexpr Color kGround = Color(0.42f, 0.36f, 0.32f, 1.0f);

  Color ambientSkyColor = kSky;
  Color ambientGroundColor = kGround;
  float ambientIntensity = 1.0f;

  // The settings in force: the first enabled one, else null (the defaults above apply).
  static RenderSettings* Active();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<RenderSettings>& type);
};

namespace Lights {
// The frame's lighting from the enabled lights and settings: the first directional light is the
// sun (none leaves the sun dark), every enabled spot light is listed in order.
Lighting Collect();
}  // namespace Lights

}  // namespace Engine
