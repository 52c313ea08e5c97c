#pragma once
// The simplest full-screen effect: beside a camera, it copies the camera's image into its
// target through a material while it is on, and unchanged while it is off or has none.

#include <memory>

#include "engine/graphics/image_effect.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace Lumora {

class CameraPostProcess : public Engine::Component, public Engine::ImageEffect {
 public:
  bool isOn = false;
  std::shared_ptr<Engine::Material> material;

  void OnRenderImage(Engine::ImageBlitter& blitter,
                     const std::shared_ptr<Engine::RenderTexture>& source,
                     const Engine::RenderTexture* destination) override;

  static void Describe(Engine::TypeBuilder<CameraPostProcess>& type);
};

}  // namespace Lumora
