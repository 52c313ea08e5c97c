/*
 * Builds all content once in a throwaway scene and gathers what goes wrong. Data assets are loaded
 * and validated first, then the templates are instantiated, then the scenes are built, and the
 * scene is unloaded again. Problems arrive by two routes: content errors pile up in ContentErrors,
 * while lines logged during an OnValidate are caught by a log sink. Run joins the two at the end.
 */
#include "engine/scene/content_check.h"

#include "engine/base/log.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Engine::ContentCheck {

namespace {

// Runs one OnValidate; the error lines it logs, and what it throws, join the check's lines.
template <class F>
void Validate(const LogContext& context, std::vector<std::string>& lines, F&& validate) {
  Log::SinkId sink = Log::AddSink([&lines](const LogEntry& entry) {
    if (entry.level >= LogLevel::Error) lines.push_back(entry.context + ": " + entry.message);
  });
  try {
    validate();
  } catch (const std::exception& e) {
    // The sink is still attached here, so the exception's own log entry is collected as well.
    Log::Exception(e, &context);
  }
  Log::RemoveSink(sink);
}

void ValidateTree(SceneObject& object, std::vector<std::string>& lines) {
  for (const auto& component : object.Components())
    if (component->Alive()) Validate(*component, lines, [&] { component->OnValidate(); });
  // The child count is read again on each turn, so a child that a validation adds at the end is
  // visited too.
  for (int i = 0; i < object.GetTransform().childCount(); ++i)
    ValidateTree(object.GetTransform().GetChild(i).Owner(), lines);
}

}  // namespace

std::vector<std::string> Run() {
  const bool wasPlaying = ContentFlags::IsPlaying();
  ContentFlags::SetPlaying(false);
  Resources::Unload();
  std::vector<std::string> validation;
  for (const Value& value : Resources::LoadAllValues("data"))
    if (auto* asset = value.As<DataAsset*>())
      Validate(*asset, validation, [asset] { asset->OnValidate(); });
  std::vector<std::string> scenes = ContentScenes::BuildList();
  {
    // Built inside one loading scope and unloaded before it closes, so no life moment runs.
    LoadingScope scope;
    Scene& scratch = SceneManager::CreateScene("content check");
    Scene* active = SceneManager::ActiveScene();
    // Instantiate below is given no scene, so the scratch scene has to be the active one to
    // receive the instances.
    SceneManager::SetActiveScene(scratch);
    for (const Value& value : Resources::LoadAllValues("templates"))
      if (auto* t = value.As<Template*>()) ValidateTree(Instantiate(*t), validation);
    // Template instances are validated already, so scene roots start at this index: after 12
    // instances, the loop below begins at root 12.
    const std::size_t instances = scratch.RootCount();
    for (const std::string& name : scenes) ContentScenes::Build(name, scratch);
    const std::vector<SceneObject*> roots = scratch.RootObjects();
    for (std::size_t i = instances; i < roots.size(); ++i) ValidateTree(*roots[i], validation);
    // The earlier active scene comes back before scratch is unloaded, unless scratch was already
    // the active one when it was asked for.
    if (active && active != &scratch) SceneManager::SetActiveScene(*active);
    SceneManager::UnloadScene(scratch);
  }
  ContentFlags::SetPlaying(wasPlaying);
  std::vector<std::string> lines = ContentErrors::Lines();
  lines.insert(lines.end(), validation.begin(), validation.end());
  return lines;
}

}  // namespace Engine::ContentCheck
