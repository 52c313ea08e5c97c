/*
 * Turns scene objects into PNG files with transparent backgrounds. TakeShot walks the children and
 * builds a path from each name, and TakeTransparentScreenshot does the rendering and writing from
 * its arguments alone.
 */
#include "framework/core/widgets/screen_scene_view.h"

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/graphics/camera_component.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/asset_utils.h"
#include "framework/core/scene/camera_extensions.h"

using namespace Engine;

namespace Lumora {

void ScreenSceneView::TakeShot() {
  if (!Containers) return;
  Transform& holder = Containers->GetTransform();
  // A child is hidden only after its own shot, so the children must be inactive beforehand for
  // each picture to hold a single object.
  for (int i = 0; i < holder.childCount(); ++i) {
    SceneObject& shot = holder.GetChild(i).Owner();
    shot.SetActive(true);
    const std::string path = Lumora::AssetUtils::ConvertPathToAbsolute(
        Format("Assets/Screenshots/{0}.png", shot.Name()));
    TakeTransparentScreenshot(CameraComponent::Main(), Size.x, Size.y, path);
    shot.SetActive(false);
  }
}

void ScreenSceneView::TakeTransparentScreenshot(CameraComponent* camera, int width, int height,
                                                const std::string& savePath) {
  if (!camera) throw std::invalid_argument("TakeTransparentScreenshot needs a camera");
  // The destructor puts the camera's settings back on every way out, including an exception from
  // the rendering or the failed write below. It must be built before the two assignments that
  // follow, as it captures the old values.
  struct Restore {
    CameraComponent& camera;
    CameraClearFlags flags;
    Color background;
    ~Restore() {
      camera.clearFlags = flags;
      camera.backgroundColor = background;
    }
  } restore{*camera, camera->clearFlags, camera->backgroundColor};
  // A solid clear with zero alpha leaves the pixels that nothing is drawn on transparent in the
  // PNG.
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0, 0, 0, 0);
  const std::unique_ptr<Texture2D> shot =
      Lumora::ObjectExtensions::Detail::RenderOnce(*camera, width, height, {0, 0, width, height});
  const std::vector<std::uint8_t> png = shot->EncodeToPNG();
  // PNG data contains zero bytes, so the view is given an explicit size. It only borrows the
  // bytes, and png has to stay alive during the write.
  const FileResult written = WriteFileAtomic(
      savePath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  if (!written) throw std::runtime_error("Cannot write " + savePath + ": " + written.error);
}

void ScreenSceneView::Describe(TypeBuilder<ScreenSceneView>& type) {
  type.Name("ScreenSceneView")
      .Base<Component>()
      .Constructor<>()
      .Field("Size", &ScreenSceneView::Size)
      .Field("Containers", &ScreenSceneView::Containers)
      .Method("TakeShot", &ScreenSceneView::TakeShot);
}

}  // namespace Lumora
