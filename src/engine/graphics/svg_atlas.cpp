// SVG art for the content store: the first picture asked for from a folder of art rasterises
// every SVG file of that folder at the screen's scale and packs them into one atlas, so the
// sprites of one screen share a texture and batch together.

#include <fstream>
#include <map>
#include <sstream>

#include "engine/graphics/content_loaders.h"
#include "engine/render/atlas.h"
#include "engine/render/svg_rasterizer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/resources.h"

namespace Engine::GraphicsLoaders {
namespace {

struct FolderAtlas {
  Atlas atlas;
  float scale = 1.0f;
};

std::map<std::string, FolderAtlas>& Atlases() {
  static std::map<std::string, FolderAtlas> atlases;
  return atlases;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const FolderAtlas& Build(const std::string& folder) {
  auto it = Atlases().find(folder);
  if (it != Atlases().end()) return it->second;
  FolderAtlas built;
  built.scale = ArtScale();
  AtlasBuilder builder;
  for (const std::string& path : Resources::ListFiles(folder)) {
    if (FolderOf(path) != folder || !path.ends_with(".svg")) continue;
    std::ifstream in(Resources::ContentRoot() / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::shared_ptr<Texture2D> picture = SvgRasterizer::Rasterize(text.str(), built.scale, &error);
    if (!picture) {
      ContentErrors::Report("content/" + path, "", "cannot draw the art: " + error);
      continue;
    }
    // A hundred art units make one world unit on every screen.
    builder.Add(path, picture, Vector2(0.5f, 0.5f), 100.0f * built.scale);
  }
  built.atlas = builder.Build();
  return Atlases().emplace(folder, std::move(built)).first->second;
}

}  // namespace

Value LoadSvg(const AssetRequest& request) {
  const FolderAtlas& folder = Build(FolderOf(request.path));
  const Sprite* sprite = folder.atlas.Find(request.path);
  if (!sprite) return Value();  // already reported while the folder was drawn
  auto copy = std::make_shared<Sprite>(*sprite);
  copy->name = request.path;
  return Value::From(copy);
}

void Reset() { Atlases().clear(); }

}  // namespace Engine::GraphicsLoaders
