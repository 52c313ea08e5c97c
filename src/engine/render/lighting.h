#pragma once
// The lights of a frame as plain values: one sun, a sky-and-ground ambient, and spot lights (the
// lit shader uses the first enabled one). Lighting is soft: faces turned slightly away from a
// light still catch some of it.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"

namespace Engine {

struct SunLight {
  Vector3 direction = Vector3(0.35f, -0.8f, 0.5f);  // the way the light travels
  Color color = Color(1.0f, 0.96f, 0.88f, 1.0f);
  float intensity = 1.0f;
};

struct SpotLight {
  bool enabled = true;
  Vector3 position;
  Vector3 direction = Vector3(0, -1, 0);
  Color color = Color(1.0f, 0.85f, 0.6f, 1.0f);
  float intensity = 1.0f;
  float range = 5.0f;
  float spotAngle = 60.0f;       // full outer cone, degrees
  float innerSpotAngle = 40.0f;  // full cone at full strength, degrees
};

struct Lighting {
  SunLight sun;
  Color ambientSky = Color(0.55f, 0.62f, 0.72f, 1.0f);
  Color ambientGround = Color(0.35f, 0.3f, 0.27f, 1.0f);
  std::vector<SpotLight> spots;

  const SpotLight* ActiveSpot() const {
    for (const SpotLight& s : spots) {
      if (s.enabled && s.intensity > 0) return &s;
    }
    return nullptr;
  }
};

}  // namespace Engine
