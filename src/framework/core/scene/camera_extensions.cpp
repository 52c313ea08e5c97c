/*
 * Draws a camera's view volume as a gizmo and renders a camera once into a texture.
 * RenderToTexture2D works out which pixels the camera covers and makes them opaque, while
 * RenderOnce does the drawing and reading. Both ways leave the state they borrow, the gizmo matrix
 * or the camera's target, as they found it.
 */
#include "framework/core/scene/camera_extensions.h"

#include "engine/graphics/render_system.h"
#include "engine/render/debug_draw.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"

namespace Lumora::ObjectExtensions {

void DrawGizmosFrustum(const Engine::CameraComponent& camera) {
  const Engine::Matrix4x4 saved = Engine::DebugDraw::GizmoMatrix();
  Engine::DebugDraw::SetGizmoMatrix(camera.GetTransform().localToWorldMatrix());
  const float near = camera.nearClipPlane, far = camera.farClipPlane;
  if (camera.orthographic) {
    const float size = camera.orthographicSize;
    // The box lies in the camera's own space, which the matrix set above places in the world. With
    // near 1, far 11, size 5 and aspect 2 it is centred at z 6 and measures 20 by 10 by 10.
    Engine::DebugDraw::GizmoWireCube({0, 0, (far + near) / 2},
                                     {camera.Aspect() * size * 2, size * 2, far - near});
  } else {
    Engine::DebugDraw::GizmoFrustum({0, 0, near}, camera.fieldOfView, far, near, camera.Aspect());
  }
  Engine::DebugDraw::SetGizmoMatrix(saved);
}

std::unique_ptr<Engine::Texture2D> RenderToTexture2D(Engine::CameraComponent& camera) {
  const Engine::Vector2Int screen = Engine::RenderSystem::ScreenSize();
  const Engine::Rect& r = camera.rect;
  // The rect holds fractions of the screen, and the casts cut off the rest: 0.5 of 1921 pixels
  // gives 960.
  const Engine::RectInt block{static_cast<int>(r.x * screen.x), static_cast<int>(r.y * screen.y),
                              static_cast<int>(r.width * screen.x),
                              static_cast<int>(r.height * screen.y)};
  std::unique_ptr<Engine::Texture2D> shot = Detail::RenderOnce(camera, screen.x, screen.y, block);
  // The texture has no alpha channel: every pixel reads as opaque.
  std::vector<Engine::Color32> pixels = shot->GetPixels32();
  for (Engine::Color32& p : pixels) p.a = 255;
  shot->SetPixels32(pixels);
  shot->Apply();
  return shot;
}

namespace Detail {

std::unique_ptr<Engine::Texture2D> RenderOnce(Engine::CameraComponent& camera, int width,
                                              int height, Engine::RectInt block) {
  auto target = std::make_shared<Engine::RenderTexture>(width, height, 24);
  // Puts the old target back on every way out, also when rendering or reading throws. Its shared
  // pointer keeps that target alive meanwhile.
  struct Restore {
    Engine::CameraComponent& camera;
    std::shared_ptr<Engine::RenderTexture> saved;
    ~Restore() { camera.targetTexture = saved; }
  } restore{camera, camera.targetTexture};
  camera.targetTexture = target;
  camera.Render();
  auto shot = std::make_unique<Engine::Texture2D>(1, 1);
  Engine::RenderSystem::Device().ReadPixels(target.get(), block, *shot);
  return shot;
}

}  // namespace Detail

}  // namespace Lumora::ObjectExtensions
