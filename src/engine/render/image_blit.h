#pragma once
// Full-screen copies of a camera's image: a camera that asks for its image draws into a render
// texture first, and its image hook then copies that into the real target, plainly or through a
// material (a full-screen shader pass) that takes the image as its main texture.

#include <functional>
#include <memory>

namespace Engine {

class Material;
class RenderTexture;

class ImageBlitter {
 public:
  virtual ~ImageBlitter() = default;
  // destination null is the window. A null material copies the image unchanged.
  virtual void Blit(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination,
                    const Material* material) = 0;
};

using RenderImageHook =
    std::function<void(ImageBlitter& blitter, const std::shared_ptr<RenderTexture>& source,
                       const RenderTexture* destination)>;

}  // namespace Engine
