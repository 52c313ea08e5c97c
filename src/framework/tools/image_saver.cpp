#include "framework/tools/image_saver.h"

#include <filesystem>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Lumora {

namespace fs = std::filesystem;

namespace {
std::string Folder(std::string_view path) {
  fs::path folder = Engine::DataPaths::DataFolder();
  if (!path.empty()) folder /= fs::path(path);
  return folder.string();
}
}  // namespace

ImageSaver::ImageSaver(std::string_view path) : folderPath(Folder(path)) {}

ImageSaver::ImageWrapper ImageSaver::SaveTexture2D(std::shared_ptr<Engine::Texture2D> tex,
                                                   std::string_view name) const {
  const std::string full = (fs::path(folderPath) / fs::path(name)).string();
  WriteTextureToPNG(*tex, full);
  Engine::Log::Info("Wrote texture to " + full);
  return ImageWrapper{full, std::move(tex), Engine::Value()};
}

std::shared_ptr<Engine::Texture2D> ImageSaver::LoadTexture2D(std::string_view name) const {
  const std::string full = (fs::path(folderPath) / fs::path(name)).string();
  if (!fs::exists(full)) return nullptr;
  std::string bytes;
  const Engine::FileResult read = Engine::ReadFile(full, bytes);
  if (!read) throw std::runtime_error("Could not read " + full + ": " + read.error);
  Engine::Log::Info("Loaded texture bytes from " + full);
  auto tex = std::make_shared<Engine::Texture2D>(1, 1);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (!tex->LoadImage(std::span<const std::uint8_t>(data, bytes.size()))) {
    Engine::Log::Warning("No image in " + full);
    return nullptr;
  }
  Engine::Log::Info("Loaded texture from bytes");
  return tex;
}

void ImageSaver::WriteTextureToPNG(const Engine::Texture2D& tex, const std::string& path) {
  const std::vector<std::uint8_t> png = tex.EncodeToPNG();
  const auto* data = reinterpret_cast<const std::byte*>(png.data());
  const Engine::FileResult written =
      Engine::WriteFileAtomic(path, std::span<const std::byte>(data, png.size()));
  if (!written) throw std::runtime_error("Could not write " + path + ": " + written.error);
}

}  // namespace Lumora
