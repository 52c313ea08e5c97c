#pragma once
// A camera as plain values: where it stands, how it projects and where and how it draws. A frame
// may hold several; they draw in order of depth, lowest first. Camera space is left-handed like
// the world: x right, y up, and the camera looks along +z.

#include <cstdint>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/render/image_blit.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Camera {
  // Camera to world, without scale: the camera's transform (Matrix4x4::LookAt makes one).
  Matrix4x4 transform;
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color(0.66f, 0.87f, 0.94f, 1.0f);
  Rect rect = Rect{0, 0, 1, 1};                  // the viewport, as fractions of the target
  std::shared_ptr<RenderTexture> targetTexture;  // null draws to the window
  std::uint32_t cullingMask = 0xFFFFFFFFu;       // one bit for each layer 0 to 31
  float depth = 0.0f;
  // Over the screen in pixels: it draws the screen-space draws and nothing else.
  bool screenSpace = false;
  // When set, the camera draws into a texture of its target's size and this copies it on.
  RenderImageHook onRenderImage;

  Vector3 Position() const { return Vector3(transform.m03, transform.m13, transform.m23); }
  Vector3 Forward() const { return Vector3(transform.m02, transform.m12, transform.m22); }
  Matrix4x4 WorldToCamera() const { return transform.inverse(); }
  // Camera space to clip space for a viewport of the given width over height.
  Matrix4x4 Projection(float aspect) const;
  // The viewport's pixels in a target of the given size.
  RectInt PixelRect(Vector2Int targetSize) const;

  // World point to a viewport point: x and y from 0 to 1 from the bottom left, z the distance
  // in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world, float aspect) const;
  // The ray from the camera through a viewport point.
  Ray ViewportPointToRay(Vector2 viewport, float aspect) const;
};

// An orthographic camera over the screen in pixels from the bottom left, which clears only depth
// and sees only the screen-space draws on the layers in mask: for what draws on top of the scene.
Camera ScreenOverlayCamera(Vector2Int screen, std::uint32_t mask, float depth);

}  // namespace Engine
