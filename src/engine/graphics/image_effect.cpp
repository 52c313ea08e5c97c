#include "engine/graphics/image_effect.h"

#include "engine/graphics/camera_component.h"
#include "engine/scene/scene_object.h"

namespace Engine {

RenderImageHook ImageEffectHook(const CameraComponent& camera) {
  for (Component* c : camera.Owner().GetComponents<Component>()) {
    auto* effect = dynamic_cast<ImageEffect*>(c);
    if (!effect || !c->Enabled()) continue;
    // The frame is drawn after it is built; the effect may be gone by then.
    Ref<Component> alive(c);
    return [alive, effect](ImageBlitter& blitter, const std::shared_ptr<RenderTexture>& source,
                           const RenderTexture* destination) {
      if (alive) {
        effect->OnRenderImage(blitter, source, destination);
      } else {
        blitter.Blit(source, destination, nullptr);
      }
    };
  }
  return {};
}

}  // namespace Engine
