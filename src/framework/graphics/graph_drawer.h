#pragma once
// Paints a plot into a screen rectangle in the immediate-mode GUI's repaint pass: a framed
// background, two axis bands with ticks and values, a grid, the curves of the graph's channels
// cut at the plot area's edges, and the title. Coordinates are GUI pixels, y downwards.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/rect.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/graphics/graph.h"
#include "framework/util/quadratic_equation.h"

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

// Plots quadratic equations, each in its own hue.
class PlotTest : public Engine::Component {
 public:
  class GraphChannel : public IGraphChannel {
   public:
    QuadraticEquation eq;
    Engine::Color color{0, 0, 1, 1};
    std::string Label() const override { return ""; }
    Engine::Color Color() const override { return color; }
    std::optional<double> MinX() const override { return std::nullopt; }
    std::optional<double> MaxX() const override { return std::nullopt; }
    double GetValue(double x) const override { return eq.Evaluate(float(x)); }
  };

  class GraphData : public IGraphData {
   public:
    std::vector<QuadraticEquation> equations;
    Engine::LazySequence<std::shared_ptr<IGraphChannel>> Channels() const override;
    static void Describe(Engine::TypeBuilder<GraphData>& type);
  };

  Graph graph;
  std::shared_ptr<GraphData> data = std::make_shared<GraphData>();
  // Where the plot is painted, in GUI pixels.
  Engine::Rect rect{20, 20, 500, 320};

  void SetData() { graph.SetData(data); }
  void OnGUI();

  static void Describe(Engine::TypeBuilder<PlotTest>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t gui_ = 0;
};

}  // namespace Lumora::Graphing
