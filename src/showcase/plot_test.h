#pragma once
// Tries the plot out: draws a list of quadratic equations in the immediate-mode GUI, each curve
// in its own hue.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/rect.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/graphics/graph.h"
#include "framework/util/quadratic_equation.h"

namespace Lumora::Graphing {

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
