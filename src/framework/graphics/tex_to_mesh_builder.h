#pragma once
// Turns one polygon region of a bitmap into a flat mesh: its outer loop and holes are
// triangulated in the bitmap's normalised coordinates and laid onto the top face of a box,
// the bitmap's y running along the box's z.

#include <memory>
#include <optional>

#include "engine/base/vector.h"
#include "framework/graphics/polygon_triangulator.h"
#include "framework/graphics/tex_mesh_data.h"

namespace Engine {
class Mesh;
}

namespace Lumora::TexToMeshBuilder {

// Nothing for a region whose outer loop is empty.
std::optional<Triangulation> BuildRaw(const TexMeshData::PixelRegion& region);
// Vertices on the box's top, texture coordinates the normalised positions, normals up and
// triangles clockwise from above. An empty outer loop gives an empty mesh.
std::shared_ptr<Engine::Mesh> Build(const TexMeshData::PixelRegion& region, Engine::Vector3 min,
                                    Engine::Vector3 max);
Engine::Vector3 VertexToPos(const Triangulation::Vertex& v, Engine::Vector3 min,
                            Engine::Vector3 max);

}  // namespace Lumora::TexToMeshBuilder
