/*
 * Turns a camera's values into matrices, pixel rectangles and rays. World points go through the
 * inverse of the transform and then the projection, and ViewportPointToRay runs the same path
 * backwards without inverting the projection.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/base/mathf.h"

namespace Engine {
Matrix4x4 Camera::Projection(float aspect) const {
  // The projections look down -z; our camera space looks down +z.
  Matrix4x4 flip = Matrix4x4::Scale(Vector3(1, 1, -1));
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * aspect;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane) * flip;
  }
  return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane) * flip;
}

RectInt Camera::PixelRect(Vector2Int size) const {
  int x0 = Mathf::RoundToInt(rect.x * float(size.x));
  int y0 = Mathf::RoundToInt(rect.y * float(size.y));
  // Both edges are rounded, not the width, so viewports that share an edge meet without gap or
  // overlap.
  int x1 = Mathf::RoundToInt((rect.x + rect.width) * float(size.x));
  int y1 = Mathf::RoundToInt((rect.y + rect.height) * float(size.y));
  return RectInt{x0, y0, x1 - x0, y1 - y0};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world, float aspect) const {
  Vector3 view = WorldToCamera().MultiplyPoint3x4(world);
  Vector3 ndc = Projection(aspect).MultiplyPoint(view);
  // The z comes from camera space, since the projected depth is not a distance.
  return Vector3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z);
}

Ray Camera::ViewportPointToRay(Vector2 viewport, float aspect) const {
  float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
  Vector3 origin, direction;
  if (orthographic) {
    origin = Vector3(x * orthographicSize * aspect, y * orthographicSize, nearClipPlane);
    direction = Vector3(0, 0, 1);
  } else {
    float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    direction = Vector3(x * t * aspect, y * t, 1.0f).normalized();
    // Scales the unit direction until its z is nearClipPlane, so the ray starts on the near plane,
    // not on a sphere around the camera.
    origin = direction * (nearClipPlane / direction.z);
  }
  return Ray(transform.MultiplyPoint3x4(origin), transform.MultiplyVector(direction));
}

Camera ScreenOverlayCamera(Vector2Int screen, std::uint32_t mask, float depth) {
  Camera camera;
  camera.orthographic = true;
  camera.orthographicSize = float(screen.y) * 0.5f;
  // From z -500, the clip planes at 1 and 1000 take in world z from -499 to 500.
  camera.transform = Matrix4x4::Translate(Vector3(screen.x * 0.5f, screen.y * 0.5f, -500.0f));
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = 1000.0f;
  camera.clearFlags = CameraClearFlags::Depth;
  camera.cullingMask = mask;
  camera.screenSpace = true;
  camera.depth = depth;
  return camera;
}

}  // namespace Engine
