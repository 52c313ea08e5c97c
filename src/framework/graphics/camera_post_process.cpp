/*
 * Copies the camera's image to the destination in one blit, choosing on each call whether the
 * material takes part.
 */
#include "framework/graphics/camera_post_process.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"

namespace Lumora {

void CameraPostProcess::OnRenderImage(Engine::ImageBlitter& blitter,
                                      const std::shared_ptr<Engine::RenderTexture>& source,
                                      const Engine::RenderTexture* destination) {
  // The blit runs in either state: skipping it while the effect is off would leave the destination
  // without the image.
  blitter.Blit(source, destination, isOn && material ? material.get() : nullptr);
}

void CameraPostProcess::Describe(Engine::TypeBuilder<CameraPostProcess>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("isOn", &CameraPostProcess::isOn)
      .Field("material", &CameraPostProcess::material);
}

}  // namespace Lumora
