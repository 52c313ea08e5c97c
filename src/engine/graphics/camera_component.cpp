/*
 * Builds the plain Camera that the renderer uses from a scene camera's settings and transform, and
 * converts points and rays through it. Screen conversions go by way of viewport space, so the
 * pixel rectangle matters in one step and the projection in the other. No result is kept here:
 * each conversion makes a fresh Camera from the current fields, so a changed setting counts from
 * the next call. Enabling and disabling a camera adds it to and removes it from the registry that
 * the static lookups read.
 */
#include "engine/graphics/camera_component.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/registry.h"
#include "engine/graphics/render_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

CameraComponent* CameraComponent::Main() {
  for (CameraComponent* camera : GraphicsRegistry::Cameras().Items())
    if (camera->Owner().CompareTag("MainCamera")) return camera;
  return nullptr;
}

// Hands out the registry's list by reference. OnEnable and OnDisable change that registry, so a
// caller that toggles cameras while looping should loop over a copy.
const std::vector<CameraComponent*>& CameraComponent::AllCameras() {
  return GraphicsRegistry::Cameras().Items();
}

RectInt CameraComponent::PixelRect() const {
  Vector2Int size = targetTexture ? Vector2Int(targetTexture->Width(), targetTexture->Height())
                                  : RenderSystem::ScreenSize();
  return ToRenderCamera().PixelRect(size);
}

float CameraComponent::Aspect() const {
  RectInt r = PixelRect();
  // A 1080 x 1920 viewport gives 0.5625. One without height gives 1, which avoids dividing by
  // zero.
  return r.height > 0 ? float(r.width) / float(r.height) : 1.0f;
}

Vector3 CameraComponent::WorldToViewportPoint(Vector3 world) const {
  return ToRenderCamera().WorldToViewportPoint(world, Aspect());
}

Vector3 CameraComponent::ViewportToWorldPoint(Vector3 viewport) const {
  // The point at the given distance along the view, not along the ray: a plane parallel to the
  // camera's near plane maps to one distance.
  float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f, z = viewport.z;
  Vector3 local;
  if (orthographic) {
    // With size 5 and aspect 0.5625, the viewport corner (1, 1) lands 2.8125 right and 5 up,
    // whatever z is.
    local = Vector3(x * orthographicSize * Aspect(), y * orthographicSize, z);
  } else {
    // Half the view's height at distance 1. At 60 degrees t is about 0.577, so the top centre
    // (0.5, 1) at z = 10 becomes the local point (0, 5.77, 10).
    float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    local = Vector3(x * t * Aspect() * z, y * t * z, z);
  }
  return ToRenderCamera().transform.MultiplyPoint3x4(local);
}

Vector3 CameraComponent::ScreenToViewportPoint(Vector3 screen) const {
  RectInt r = PixelRect();
  // An empty viewport divides by 1 instead of 0. With r.x = 540 and a width of 540, screen x 810
  // becomes 0.5.
  float w = r.width > 0 ? float(r.width) : 1.0f, h = r.height > 0 ? float(r.height) : 1.0f;
  return Vector3((screen.x - float(r.x)) / w, (screen.y - float(r.y)) / h, screen.z);
}

Vector3 CameraComponent::ViewportToScreenPoint(Vector3 viewport) const {
  RectInt r = PixelRect();
  return Vector3(float(r.x) + viewport.x * float(r.width),
                 float(r.y) + viewport.y * float(r.height), viewport.z);
}

Vector3 CameraComponent::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// The z must hold the wanted distance: with a perspective camera, z = 0 gives the camera's own
// position for every pixel.
Vector3 CameraComponent::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraComponent::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// The point's z is dropped, so the ray is the same whatever distance the caller put there.
Ray CameraComponent::ViewportPointToRay(Vector3 viewport) const {
  return ToRenderCamera().ViewportPointToRay(Vector2(viewport.x, viewport.y), Aspect());
}

// A setting added to the component must be copied here too, or neither drawing nor the conversions
// above will see it.
Camera CameraComponent::ToRenderCamera() const {
  Camera c;
  const Transform& t = GetTransform();
  // Unit scale keeps distances along the view in world units, even when the camera's object is
  // scaled.
  c.transform = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one);
  c.orthographic = orthographic;
  c.fieldOfView = fieldOfView;
  c.orthographicSize = orthographicSize;
  c.nearClipPlane = nearClipPlane;
  c.farClipPlane = farClipPlane;
  c.clearFlags = clearFlags;
  c.backgroundColor = backgroundColor;
  c.rect = rect;
  c.targetTexture = targetTexture;
  c.cullingMask = cullingMask;
  c.depth = depth;
  c.onRenderImage = ImageEffectHook(*this);
  return c;
}

void CameraComponent::Render() { RenderSystem::RenderCamera(*this); }

void CameraComponent::OnEnable() { GraphicsRegistry::Cameras().Add(this); }
void CameraComponent::OnDisable() { GraphicsRegistry::Cameras().Remove(this); }

// The strings are the names that reflection knows, separate from the C++ ones: the class is
// registered as Engine.Camera. The target texture is not among the described fields.
void CameraComponent::Describe(TypeBuilder<CameraComponent>& type) {
  type.Name("Engine.Camera")
      .Base<Component>()
      .Field("orthographic", &CameraComponent::orthographic)
      .Field("fieldOfView", &CameraComponent::fieldOfView)
      .Field("orthographicSize", &CameraComponent::orthographicSize)
      .Field("nearClipPlane", &CameraComponent::nearClipPlane)
      .Field("farClipPlane", &CameraComponent::farClipPlane)
      .Field("clearFlags", &CameraComponent::clearFlags)
      .Field("backgroundColor", &CameraComponent::backgroundColor)
      .Field("rect", &CameraComponent::rect)
      .Field("depth", &CameraComponent::depth)
      .Field("cullingMask", &CameraComponent::cullingMask)
      .Property("aspect", &CameraComponent::Aspect)
      .Property("pixelWidth", &CameraComponent::PixelWidth)
      .Property("pixelHeight", &CameraComponent::PixelHeight)
      .Property("main", &CameraComponent::Main)
      .Method("WorldToScreenPoint", &CameraComponent::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &CameraComponent::ScreenToWorldPoint)
      .Method("WorldToViewportPoint", &CameraComponent::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &CameraComponent::ViewportToWorldPoint)
      .Method("ScreenToViewportPoint", &CameraComponent::ScreenToViewportPoint)
      .Method("ScreenPointToRay", &CameraComponent::ScreenPointToRay)
      .Method("Render", &CameraComponent::Render);
}

}  // namespace Engine
