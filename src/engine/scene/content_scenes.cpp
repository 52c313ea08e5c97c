/*
 * Turns the scene files into registered scenes. AddBuildList reads the names through BuildList and
 * hands the scene manager one callback per name; when a callback runs, Build reads that scene's
 * file and builds its roots. Nothing is parsed ahead of that, so an edited scene file takes effect
 * the next time its scene is built. Problems go to ContentErrors under the file's label and a JSON
 * path, and the work goes on with whatever can still be used.
 */
#include "engine/scene/content_scenes.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/scene/content_builder.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/content_loaders.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"

namespace Engine::ContentScenes {

using json = nlohmann::ordered_json;

std::vector<std::string> BuildList() {
  const std::string label = "content/scenes/build.json";
  std::optional<json> document =
      ContentLoaders::ReadJson(Resources::ContentRoot() / "scenes/build.json", label);
  std::vector<std::string> names;
  if (!document) return names;
  // Indexing a non-const object inserts null for a missing key, so an absent "scenes" fails the
  // array check like a wrong one.
  if (!document->is_object() || !(*document)["scenes"].is_array()) {
    ContentErrors::Report(label, "/scenes", "expected a list of scene names");
    return names;
  }
  const json& list = (*document)["scenes"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = "/scenes/" + std::to_string(i);
    if (!list[i].is_string()) {
      ContentErrors::Report(label, at, "a scene name is text");
      continue;
    }
    // Kept in the list all the same: the scenes after it keep their indexes.
    names.push_back(list[i].get<std::string>());
    const std::string file = "scenes/" + names.back() + ".json";
    // With the error_code overload a failed lookup counts as a missing file instead of throwing.
    if (std::error_code error; !std::filesystem::exists(Resources::ContentRoot() / file, error))
      ContentErrors::Report(label, at,
                            "no scene \"" + names.back() + "\": there is no content/" + file);
  }
  return names;
}

int AddBuildList() {
  int added = 0;
  for (const std::string& name : BuildList()) {
    // The name is captured by copy, because the list it comes from is gone after this loop.
    SceneManager::AddScene(name, [name](Scene& scene) { Build(name, scene); });
    ++added;
  }
  return added;
}

void Build(std::string_view name, Scene& scene) {
  const std::string path = "scenes/" + std::string(name) + ".json";
  const std::string label = "content/" + path;
  std::optional<json> document = ContentLoaders::ReadJson(Resources::ContentRoot() / path, label);
  if (!document) return;
  if (!document->is_object() || !(*document)["objects"].is_array()) {
    ContentErrors::Report(label, "/objects", "a scene holds a list of \"objects\"");
    return;
  }
  // Shared by pointer, so copies of the context see the same growing list of roots.
  ReadContext context{label, std::make_shared<RefScope>()};
  ContentBuilder builder;
  const json& objects = (*document)["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i) {
    context.scope->roots.push_back(
        &builder.BuildNode(objects[i], context, "/objects/" + std::to_string(i), &scene, nullptr));
  }
  // Must follow the loop: only now does the scope hold all the roots, the later ones included.
  builder.Finish();
}

}  // namespace Engine::ContentScenes
