#pragma once
// Describes the graphics module's components, settings enums, the immediate-mode layer's skin
// and text styles and the render module's asset types (sprites, meshes, materials, textures) to
// the reflection registry, and registers the content loaders for models, materials, SVG art and
// PNG textures.

namespace Engine::Graphics {

void RegisterTypes();

}  // namespace Engine::Graphics
