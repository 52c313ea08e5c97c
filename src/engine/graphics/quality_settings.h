#pragma once
// Quality settings shared by every camera. The shadow distance is how far from a camera shadows
// reach; scenes set it for their views, and the renderer reads it once lights cast shadows.

namespace Engine::QualitySettings {

float shadowDistance();
// Negative distances are taken as 0.
void SetShadowDistance(float distance);
// Back to the defaults.
void Reset();

}  // namespace Engine::QualitySettings
