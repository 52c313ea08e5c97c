#pragma once
// Writes textures to PNG files and reads image files back into textures, under a folder of the
// player's data folder.

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/value.h"
#include "engine/render/texture_2d.h"

namespace Lumora {

class ImageSaver {
 public:
  // The result of a save.
  struct ImageWrapper {
    std::string path;  // the full path written
    std::shared_ptr<Engine::Texture2D> texture;
    Engine::Value extra;  // free for the caller; null when made by SaveTexture2D
  };

  // The data folder, or path inside it (a rooted path replaces the folder).
  explicit ImageSaver(std::string_view path = {});

  // File system errors throw.
  ImageWrapper SaveTexture2D(std::shared_ptr<Engine::Texture2D> tex, std::string_view name) const;
  // Null when there is no file, or when its bytes hold no image (logged as a warning).
  std::shared_ptr<Engine::Texture2D> LoadTexture2D(std::string_view name) const;
  // Replaces any file at path through the safe file writer; failures throw.
  static void WriteTextureToPNG(const Engine::Texture2D& tex, const std::string& path);

  const std::string folderPath;
};

}  // namespace Lumora
