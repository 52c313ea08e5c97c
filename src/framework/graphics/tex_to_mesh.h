#pragma once
// Turns a bitmap into polygon regions. The bitmap is a grid of flags (true is carved) or a
// texture whose red channel marks carved pixels and whose green channel marks inside pixels.
// The scratch grids are kept between calls, so converting one size again allocates none; a
// conversion must not start another from inside itself.

#include <map>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "framework/graphics/tex_mesh_data.h"

namespace Lumora::TexToMesh {

inline constexpr int MinRegionPixelCount = 4;
inline constexpr float OptimizeJaggedAngle = 45.0f;

extern const Engine::Vector2Int offsets4[4];
extern const Engine::Vector2Int offsets4z[4];
extern const Engine::Vector2Int offsets8[8];

TexMeshData CreateTexMeshData(const Array2D<bool>& carve);
TexMeshData CreateTexMeshData(const std::shared_ptr<Engine::Texture2D>& tex);

bool IsCarvedColor(Engine::Color c);
bool IsInsideColor(Engine::Color c);
// The eight neighbours ordered by their counter-clockwise angle from -d, -d itself first.
std::vector<Engine::Vector2Int> orderedOffsets(Engine::Vector2Int d);
// orderedOffsets of every entry of offsets8, made once.
const std::map<std::pair<int, int>, std::vector<Engine::Vector2Int>>& offsets8ordered();

// Removes loop points whose turn is parallel or at most OptimizeJaggedAngle, never below three.
void OptimizeLoop(TexMeshData::Loop& l);

}  // namespace Lumora::TexToMesh
