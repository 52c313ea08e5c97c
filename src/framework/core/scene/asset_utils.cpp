/*
 * Converts paths between absolute and project form against one stored asset folder, and searches
 * the live objects and loaded components by reflected type. The folder is the one state here, and
 * SetDataPath changes it for every later conversion.
 */
#include "framework/core/scene/asset_utils.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>

#include "engine/reflect/type.h"

namespace Lumora::AssetUtils {
namespace {

std::string& Path() {
  // Worked out on the first call, so a later change of working folder has no effect.
  static std::string path = (std::filesystem::current_path() / "Assets").generic_string();
  return path;
}

std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

}  // namespace

const std::string& DataPath() { return Path(); }
void SetDataPath(std::string path) { Path() = Slashes(std::move(path)); }

std::string ConvertPathToAbsolute(const std::string& relativePath) {
  const std::string data = DataPath();
  // With "C:/Game/Assets" the project is "C:/Game", and "Assets/Art/a.png" becomes
  // "C:/Game/Assets/Art/a.png".
  const std::string project = data.substr(0, data.find("/Assets"));
  return (std::filesystem::path(project) / Slashes(relativePath)).generic_string();
}

std::string ConvertPathToRelative(const std::string& absolutePath) {
  const std::string path = Slashes(absolutePath);
  const std::string& data = DataPath();
  // Matches only at the start of the path: "C:/Game/Assets/Art/a.png" keeps "/Art/a.png" behind
  // "Assets".
  if (path.rfind(data, 0) == 0) return "Assets" + path.substr(data.size());
  const std::size_t at = path.rfind("Assets/");
  return at == std::string::npos ? path : path.substr(at);
}

std::vector<Engine::Object*> FindAllAssets(const Engine::Type& t) {
  std::vector<Engine::Object*> found;
  for (Engine::Object* o : Engine::Object::AllLive()) {
    // Looks up the object's dynamic type; one that was never registered gives null and is left
    // out.
    const Engine::Type* type = Engine::TypeRegistry::Instance().Find(std::type_index(typeid(*o)));
    if (type && t.IsAssignableFrom(type)) found.push_back(o);
  }
  return found;
}

std::vector<Engine::Component*> FindAllAssetComponents(const Engine::Type& t) {
  std::vector<Engine::Component*> found;
  for (Engine::Component* c : FindAllAssetComponents<Engine::Component>()) {
    const Engine::Type* type = Engine::TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
    if (type && t.IsAssignableFrom(type)) found.push_back(c);
  }
  return found;
}

}  // namespace Lumora::AssetUtils
