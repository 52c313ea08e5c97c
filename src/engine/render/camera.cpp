#include "engine/render/camera.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

Matrix4x4 Camera::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
  Vector3 forward = (target - eye).normalized();
  Vector3 right = Vector3::Cross(up, forward).normalized();
  if (right.magnitude() < 0.5f) right = Vector3(1, 0, 0);  // looking straight up or down
  Vector3 trueUp = Vector3::Cross(forward, right);
  Matrix4x4 m = Matrix4x4::identity();
  m.m00 = right.x, m.m10 = right.y, m.m20 = right.z;
  m.m01 = trueUp.x, m.m11 = trueUp.y, m.m21 = trueUp.z;
  m.m02 = forward.x, m.m12 = forward.y, m.m22 = forward.z;
  m.m03 = eye.x, m.m13 = eye.y, m.m23 = eye.z;
  return m;
}

Matrix4x4 Camera::Projection(float aspect) const {
  // Left-handed: depth from near to far maps to -1 to 1, and w is the distance in front.
  float n = nearClipPlane, f = farClipPlane;
  Matrix4x4 m;
  if (orthographic) {
    m.m00 = 1.0f / (orthographicSize * aspect);
    m.m11 = 1.0f / orthographicSize;
    m.m22 = 2.0f / (f - n);
    m.m23 = -(f + n) / (f - n);
    m.m33 = 1.0f;
  } else {
    float c = 1.0f / std::tan(fieldOfView * 0.5f * kDegreesToRadians);
    m.m00 = c / aspect;
    m.m11 = c;
    m.m22 = (f + n) / (f - n);
    m.m23 = -2.0f * f * n / (f - n);
    m.m32 = 1.0f;
  }
  return m;
}

RectInt Camera::PixelRect(Vector2Int size) const {
  int x0 = int(std::lround(rect.x * float(size.x)));
  int y0 = int(std::lround(rect.y * float(size.y)));
  int x1 = int(std::lround((rect.x + rect.width) * float(size.x)));
  int y1 = int(std::lround((rect.y + rect.height) * float(size.y)));
  return RectInt{x0, y0, x1 - x0, y1 - y0};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world, float aspect) const {
  Vector3 view = WorldToCamera().MultiplyPoint3x4(world);
  Vector3 ndc = Projection(aspect).MultiplyPoint(view);
  return Vector3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z);
}

Ray Camera::ViewportPointToRay(Vector2 viewport, float aspect) const {
  float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
  Vector3 origin, direction;
  if (orthographic) {
    origin = Vector3(x * orthographicSize * aspect, y * orthographicSize, nearClipPlane);
    direction = Vector3(0, 0, 1);
  } else {
    float t = std::tan(fieldOfView * 0.5f * kDegreesToRadians);
    direction = Vector3(x * t * aspect, y * t, 1.0f).normalized();
    origin = direction * (nearClipPlane / direction.z);
  }
  return Ray{transform.MultiplyPoint3x4(origin), transform.MultiplyVector(direction).normalized()};
}

}  // namespace Engine
