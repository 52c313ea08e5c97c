#pragma once
// Paints a plot into a screen rectangle in the immediate-mode GUI's repaint pass: a framed
// background, two axis bands with ticks and values, a grid, the curves of the graph's channels
// cut at the plot area's edges, and the title. Coordinates are GUI pixels, y downwards.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "framework/graphics/graph.h"

namespace Engine {
class Material;
}

namespace Lumora::Graphing {

namespace GraphDrawer {

inline constexpr float DivDotSize = 3.0f;
inline constexpr float XPixelStep = 4.0f;

// The shared material, made on first use.
const Engine::Material& Mat();

// Nothing outside the repaint pass.
void Draw(const Graph& graph, Engine::Rect oriRect);
void DrawAxis(const Axis& axis, bool horz, Engine::Rect inRect, Engine::Rect labelRect,
              const GraphAxisStyle* style, std::optional<Engine::Rect> minRect, bool drawMinDiv);
void DrawGrid(const Graph& graph, Engine::Rect outRect, Engine::Rect inRect);
void DrawContent(const Graph& graph, Engine::Rect outRect, Engine::Rect inRect);
void DrawChannel(const Graph& graph, const IGraphChannel& channel, Engine::Rect outRect,
                 Engine::Rect inRect);

void GLPrepare();
void GLQuad(Engine::Rect rect, Engine::Color c);
void GLLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Color c);
void GLLines(Engine::Color c, const std::vector<Engine::Vector2>& vs);
void GLLineStrip(Engine::Color c, const std::vector<Engine::Vector2>& vs);

}  // namespace GraphDrawer

}  // namespace Lumora::Graphing
