#pragma once
// The content store's loaders for drawing assets: models/*.json bake to meshes, materials/*.json
// to materials, SVG art to sprites (each folder of art rasterised at the screen's scale into one
// atlas, on first use of any of its pictures) and PNG files to sprites under art/ and textures
// elsewhere.

namespace Engine::GraphicsLoaders {

// Adds the loaders; again after the store's reset, which forgets them.
void AddAll();
// The scale that art is rasterised at: screen pixels per unit of the 1080 x 1920 layout.
float ArtScale();
// Forgets the atlases made so far (the store's own copies stay until it is reset).
void Reset();

}  // namespace Engine::GraphicsLoaders
