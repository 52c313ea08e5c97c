#pragma once
// Static batching of scene objects: when a scene loads, the enabled mesh renderers flagged
// static in it are merged into a few world-space meshes, one for each material and sorting slot,
// which then draw in their place. A batched renderer that is disabled or destroyed drops its
// scene's batch, and its scene is merged again before the next frame.

#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

class Scene;
class RendererComponent;

namespace StaticBatching {

// Merges the scene's static renderers now (again, when it was merged before).
void Combine(Scene& scene);
// Subscribes Combine to scene loads and forgetting to unloads; done by RenderSystem::Install.
void Install();
// The batches' draws, merging again first any scene whose batch was dropped.
void AppendItems(std::vector<DrawItem>& out);
// Called by a batched renderer that leaves the live list.
void Invalidate(RendererComponent& renderer);
void Reset();

}  // namespace StaticBatching
}  // namespace Engine
