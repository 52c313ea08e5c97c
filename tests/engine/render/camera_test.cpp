#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

Camera Looking(Vector3 from, Vector3 to) {
  Camera c;
  c.transform = Matrix4x4::LookAt(from, to, Vector3::up);
  return c;
}

TEST(Camera, ProjectsTheLeftHandedWayRoundWithTheOriginBottomLeft) {
  Camera c = Looking(Vector3(0, 1, -5), Vector3(0, 1, 0));  // looking along +z
  Vector3 centre = c.WorldToViewportPoint(Vector3(0, 1, 0), 1.0f);
  EXPECT_NEAR(centre.x, 0.5f, 1e-5);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5);
  EXPECT_NEAR(centre.z, 5.0f, 1e-4);
  // +x is right and +y is up on screen.
  Vector3 rightUp = c.WorldToViewportPoint(Vector3(1, 2, 0), 1.0f);
  EXPECT_GT(rightUp.x, 0.5f);
  EXPECT_GT(rightUp.y, 0.5f);
  // A 90 degree view at distance 5 spans 10 units; half a unit right is 0.05 of it.
  c.fieldOfView = 90;
  EXPECT_NEAR(c.WorldToViewportPoint(Vector3(0.5f, 1, 0), 1.0f).x, 0.55f, 1e-5);
  // Clip depth runs from -1 at the near plane to 1 at the far one.
  Matrix4x4 p = c.Projection(1.0f);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, c.nearClipPlane)).z, -1.0f, 1e-4);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, c.farClipPlane)).z, 1.0f, 1e-3);
}

TEST(Camera, ViewportRaysGoBackThroughWhatTheyProject) {
  for (bool ortho : {false, true}) {
    Camera c = Looking(Vector3(-0.5f, 3, -4), Vector3(-0.5f, 0, -1.3f));
    c.orthographic = ortho;
    c.orthographicSize = 2;
    Vector3 target(0.3f, 0.2f, -1.0f);
    float aspect = 9.0f / 16.0f;
    Vector3 v = c.WorldToViewportPoint(target, aspect);
    Ray ray = c.ViewportPointToRay(Vector2(v.x, v.y), aspect);
    // The target lies on the ray.
    Vector3 along = target - ray.origin;
    Vector3 off = along - ray.direction() * Vector3::Dot(along, ray.direction());
    EXPECT_LT(off.magnitude(), 1e-4f) << (ortho ? "orthographic" : "perspective");
    EXPECT_GT(Vector3::Dot(along, ray.direction()), 0);
  }
}

TEST(Camera, ViewportRectRoundsToPixels) {
  Camera c;
  c.rect = Rect(0.25f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(c.PixelRect(Vector2Int(1080, 1920)), RectInt(270, 960, 540, 960));
  c.rect = Rect(0, 0, 1.0f / 3.0f, 1);
  EXPECT_EQ(c.PixelRect(Vector2Int(100, 10)), RectInt(0, 0, 33, 10));
}

}  // namespace
