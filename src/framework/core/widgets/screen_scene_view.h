#pragma once
// A developer tool that photographs prepared objects one at a time on a clear background: each
// child of Containers is shown alone and written as "Assets/Screenshots/<name>.png".

#include <string>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class CameraComponent;
class SceneObject;
}  // namespace Engine

namespace Lumora {

class ScreenSceneView : public Engine::Component {
 public:
  Engine::Vector2Int Size{1024, 1024};
  Engine::Ref<Engine::SceneObject> Containers;

  // Each child in order: shown, shot through the main camera, hidden again. Throws when there is
  // no main camera or a file cannot be written.
  void TakeShot();

  // Renders the camera once into a width × height image cleared to transparent and writes it as
  // PNG to savePath. The camera's target, clearing and background colour are put back.
  static void TakeTransparentScreenshot(Engine::CameraComponent* camera, int width, int height,
                                        const std::string& savePath);

  static void Describe(Engine::TypeBuilder<ScreenSceneView>& type);
};

}  // namespace Lumora
