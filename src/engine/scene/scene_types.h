#pragma once
// The scene module's reflection descriptions: scene objects, components, transforms, data assets,
// templates, wired calls and the engine's small value types that content writes (vectors,
// quaternions, colours, rectangles), so that content can set a transform's local position.

namespace Engine::SceneTypes {

// Describes the types; safe to call again, also after the type registry was reset.
void RegisterTypes();

}  // namespace Engine::SceneTypes
