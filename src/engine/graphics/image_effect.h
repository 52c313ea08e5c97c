#pragma once
// A component beside a camera that takes over the copy of the camera's image into its target:
// with one enabled on the camera's object, the camera draws into a texture first and hands it
// over. The first enabled one in component order is used.

#include <memory>

#include "engine/render/image_blit.h"

namespace Engine {

class CameraComponent;

class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  // Must copy source into destination (null is the window), through Blit or otherwise.
  virtual void OnRenderImage(ImageBlitter& blitter, const std::shared_ptr<RenderTexture>& source,
                             const RenderTexture* destination) = 0;
};

// The hook for the camera's frame, empty when no enabled effect sits beside it.
RenderImageHook ImageEffectHook(const CameraComponent& camera);

}  // namespace Engine
