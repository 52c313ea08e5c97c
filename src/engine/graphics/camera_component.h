#pragma once
// The scene's camera: a component whose object's transform places the view, with the projection,
// clearing, viewport and target that content sets. It converts between screen, viewport and
// world points and casts rays through the screen, so taps can find the world objects under them.
// Content and game code know it by the name Camera; the plain values it hands the renderer are
// the render module's Camera.

#include <cstdint>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTexture;

class CameraComponent : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color(0.66f, 0.87f, 0.94f, 1.0f);
  Rect rect = Rect{0, 0, 1, 1};  // the viewport, as fractions of the target
  float depth = 0.0f;            // cameras draw from the lowest depth up
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  std::shared_ptr<RenderTexture> targetTexture;  // null draws to the screen

  // The first enabled camera whose object is tagged "MainCamera", in the order cameras were
  // enabled; null when there is none.
  static CameraComponent* Main();
  // Every enabled camera, in the order they were enabled.
  static const std::vector<CameraComponent*>& AllCameras();

  // The viewport in pixels of the target (the screen when there is no target texture).
  RectInt PixelRect() const;
  int PixelWidth() const { return PixelRect().width; }
  int PixelHeight() const { return PixelRect().height; }
  float Aspect() const;

  // Screen points are pixels from the target's bottom left; viewport points run 0 to 1 over the
  // viewport. The z of a screen or viewport point is the distance in front of the camera, along
  // its view.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // The plain camera for this frame: placement without scale, and the settings above.
  Camera ToRenderCamera() const;
  // Draws this camera alone, now, into its target (the screen when it has none).
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<CameraComponent>& type);
};

}  // namespace Engine
