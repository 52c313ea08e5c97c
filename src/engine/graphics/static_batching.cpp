/*
 * Holds one merged batch for each scene that has static mesh renderers, and marks those renderers
 * as batched. Combine collects their draws and builds the batch; loading a scene calls it and
 * unloading one drops the entry. Invalidate only marks an entry dirty, and the next AppendItems
 * does the merging, so several renderers leaving together cost one merge. An entry that stays in
 * the map after Combine has a built batch, which AppendItems relies on.
 */
#include "engine/graphics/static_batching.h"

#include <map>
#include <memory>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/registry.h"
#include "engine/render/static_batch.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct StaticBatchAccess {
  static void SetBatched(RendererComponent& r, bool on) { r.batched_ = on; }
};

namespace StaticBatching {
namespace {

struct SceneBatch {
  Ref<Scene> scene;
  std::vector<Ref<RendererComponent>> members;
  std::unique_ptr<StaticBatch> batch;
  bool dirty = false;
};

struct State {
  // Keyed by the scene's object index, which is stable while it lives; never by address.
  std::map<std::uint32_t, SceneBatch> scenes;
};

State& S() {
  static State state;
  return state;
}

// Members that were destroyed meanwhile are skipped; the living ones lose their mark.
void Release(SceneBatch& entry) {
  for (const Ref<RendererComponent>& r : entry.members)
    if (r) StaticBatchAccess::SetBatched(*r, false);
  entry.members.clear();
  entry.batch.reset();
}

}  // namespace

void Combine(Scene& scene) {
  SceneBatch& entry = S().scenes[scene.Id().index];
  // Old members are unmarked first, so one that no longer qualifies is not left marked without a
  // batch.
  Release(entry);
  entry.scene = &scene;
  entry.dirty = false;
  std::vector<DrawItem> items;
  DrawContext context;
  for (RendererComponent* r : GraphicsRegistry::Renderers().Items()) {
    auto* mesh = dynamic_cast<MeshRenderer*>(r);
    if (!mesh || !mesh->isStatic || &mesh->Owner().GetScene() != &scene) continue;
    std::size_t before = items.size();
    mesh->Collect(context, items);
    // A renderer that gave no draws does not become a member and keeps its unbatched state.
    if (items.size() == before) continue;
    entry.members.push_back(mesh);
    StaticBatchAccess::SetBatched(*mesh, true);
  }
  if (entry.members.empty()) {
    // This ends the life of `entry`, so nothing may use it afterwards.
    S().scenes.erase(scene.Id().index);
    return;
  }
  entry.batch = std::make_unique<StaticBatch>(StaticBatch::Build(items));
}

void Install() {
  // Removed first, so that installing twice subscribes once, also after the scenes' reset.
  SceneManager::SceneLoaded().Remove(&S());
  SceneManager::SceneUnloaded().Remove(&S());
  // The address of the state serves as the subscriber's key, by which Remove finds these handlers.
  SceneManager::SceneLoaded().Add([](Scene& scene, LoadSceneMode) { Combine(scene); }, &S());
  SceneManager::SceneUnloaded().Add(
      [](Scene& scene) {
        auto it = S().scenes.find(scene.Id().index);
        if (it == S().scenes.end()) return;
        Release(it->second);
        S().scenes.erase(it);
      },
      &S());
}

void AppendItems(std::vector<DrawItem>& out) {
  std::vector<Scene*> again;
  for (auto& [index, entry] : S().scenes) {
    if (!entry.scene) continue;
    if (entry.dirty) {
      again.push_back(entry.scene.Get());
      continue;
    }
    const auto& items = entry.batch->Items();
    out.insert(out.end(), items.begin(), items.end());
  }
  // Merged after the loop above, because Combine can erase the scene's entry from the map being
  // walked. The entry is looked up again for the same reason.
  for (Scene* scene : again) {
    Combine(*scene);
    auto it = S().scenes.find(scene->Id().index);
    if (it != S().scenes.end())
      out.insert(out.end(), it->second.batch->Items().begin(), it->second.batch->Items().end());
  }
}

void Invalidate(RendererComponent& renderer) {
  for (auto& [index, entry] : S().scenes) {
    for (const Ref<RendererComponent>& r : entry.members) {
      if (r.Raw() == &renderer) {
        entry.dirty = true;
        StaticBatchAccess::SetBatched(renderer, false);
        return;
      }
    }
  }
}

void Reset() {
  // Marks come off before the entries go, since the member lists are the record of who carries
  // one.
  for (auto& [index, entry] : S().scenes) Release(entry);
  S().scenes.clear();
}

}  // namespace StaticBatching
}  // namespace Engine
