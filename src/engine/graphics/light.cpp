/*
 * Registers lights and render settings while they are enabled, and gathers them into one Lighting
 * value. Collect reads the registry afresh on each call, so changed fields or moved objects show
 * in the next result without any notice. Registry order decides which settings and which
 * directional light win.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/registry.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

void Light::OnEnable() { GraphicsRegistry::Lights().Add(this); }
void Light::OnDisable() { GraphicsRegistry::Lights().Remove(this); }

void Light::Describe(TypeBuilder<Light>& type) {
  type.Name("Engine.Light")
      .Base<Component>()
      .Field("lightType", &Light::type)  // "type" names the component class in content
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("innerSpotAngle", &Light::innerSpotAngle);
}

RenderSettings* RenderSettings::Active() {
  // With several enabled, the first in the registry counts; disabling it hands over to the next.
  const auto& all = GraphicsRegistry::Settings().Items();
  return all.empty() ? nullptr : all.front();
}

void RenderSettings::OnEnable() { GraphicsRegistry::Settings().Add(this); }
void RenderSettings::OnDisable() { GraphicsRegistry::Settings().Remove(this); }

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
  type.Name("Engine.RenderSettings")
      .Base<Component>()
      .Field("ambientSkyColor", &RenderSettings::ambientSkyColor)
      .Field("ambientGroundColor", &RenderSettings::ambientGroundColor)
      .Field("ambientIntensity", &RenderSettings::ambientIntensity);
}

namespace Lights {

Lighting Collect() {
  Lighting lighting;
  if (const RenderSettings* settings = RenderSettings::Active()) {
    lighting.ambientSky = settings->ambientSkyColor * settings->ambientIntensity;
    lighting.ambientGround = settings->ambientGroundColor * settings->ambientIntensity;
  } else {
    lighting.ambientSky = RenderSettings::kSky;
    lighting.ambientGround = RenderSettings::kGround;
  }
  // Intensity is meant for the colour channels alone, so alpha is set back to 1 after the scaling.
  lighting.ambientSky.a = lighting.ambientGround.a = 1.0f;
  bool sun = false;
  for (const Light* light : GraphicsRegistry::Lights().Items()) {
    const Transform& t = light->GetTransform();
    if (light->type == LightType::Directional) {
      // Further directional lights are skipped, even if the first has zero intensity.
      if (sun) continue;
      sun = true;
      lighting.sun.direction = t.forward();
      lighting.sun.color = light->color;
      lighting.sun.intensity = light->intensity;
    } else {
      // Whatever isn't directional lands here, so a new LightType would be treated as a spot until
      // it gets its own branch.
      SpotLight spot;
      spot.position = t.position();
      spot.direction = t.forward();
      spot.color = light->color;
      spot.intensity = light->intensity;
      spot.range = light->range;
      spot.spotAngle = light->spotAngle;
      spot.innerSpotAngle = light->innerSpotAngle;
      lighting.spots.push_back(spot);
    }
  }
  // Without this, the default intensity of Lighting would decide how bright a scene with no
  // directional light is. Direction and colour keep their defaults, which zero intensity makes
  // irrelevant.
  if (!sun) lighting.sun.intensity = 0.0f;
  return lighting;
}

}  // namespace Lights
}  // namespace Engine
