/*
 * Copies a render texture over a whole target by drawing one view-filling quad in a pass of its
 * own, and keeps one image of a requested size for cameras to draw into. The quad and the image
 * are made on first use and stay with the renderer.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace Engine {

RenderTexture& Renderer::CameraImage(Vector2Int size) {
  size = Vector2Int(std::max(size.x, 1), std::max(size.y, 1));
  // A change of size replaces the image, so a reference from an earlier call must not be kept
  // across calls.
  if (!cameraImage_ || cameraImage_->Width() != size.x || cameraImage_->Height() != size.y) {
    cameraImage_ = std::make_shared<RenderTexture>(size.x, size.y, 24);
  }
  return *cameraImage_;
}

void Renderer::Blit(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination,
                    const Material* material) {
  if (!source) return;
  if (!blitQuad_) {
    // The whole view in clip space, clockwise from the front as the device expects.
    blitQuad_ = std::make_unique<Mesh>();
    blitQuad_->name = "blit-quad";
    blitQuad_->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    blitQuad_->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    blitQuad_->SetTriangles({0, 1, 2, 0, 2, 3});
  }
  Vector2Int size =
      destination ? Vector2Int{destination->Width(), destination->Height()} : device_.WindowSize();
  RenderPass pass;
  pass.target = destination;
  pass.viewport = RectInt(0, 0, size.x, size.y);
  pass.clear = CameraClearFlags::Depth;  // the copy covers every pixel; only depth is stale
  device_.BeginPass(pass);
  // The source goes on a local copy, which leaves the caller's material as it was.
  Material copy = material ? *material : Material(Shader::Get(ShaderKind::UnlitTexture));
  copy.SetMainTexture(source);
  device_.Draw(*blitQuad_, 0, copy, Matrix4x4::identity);
  stats_.drawCalls++;
  stats_.triangles += 2;
}

}  // namespace Engine
