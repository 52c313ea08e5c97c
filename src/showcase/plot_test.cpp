#include "showcase/plot_test.h"

#include "engine/graphics/immediate_gui.h"
#include "engine/reflect/type_builder.h"
#include "framework/graphics/graph_drawer.h"
#include "framework/util/color_utils.h"

using namespace Engine;

namespace Lumora::Graphing {

namespace {
Generator<std::shared_ptr<IGraphChannel>> ChannelWalk(std::vector<QuadraticEquation> equations) {
  const std::size_t n = equations.size();
  for (std::size_t i = 0; i < n; i++) {
    auto channel = std::make_shared<PlotTest::GraphChannel>();
    channel->eq = equations[i];
    channel->color = ColorUtils::ShiftHSV(Color(0, 0, 1, 1), float(i) / float(n));
    co_yield std::shared_ptr<IGraphChannel>(channel);
  }
}
}  // namespace

LazySequence<std::shared_ptr<IGraphChannel>> PlotTest::GraphData::Channels() const {
  return LazySequence<std::shared_ptr<IGraphChannel>>::Of(&ChannelWalk, equations);
}

void PlotTest::GraphData::Describe(TypeBuilder<GraphData>& type) {
  type.Name("Lumora.Graphing.PlotTest.GraphData")
      .Constructor<>()
      .Field("equations", &GraphData::equations);
}

void PlotTest::OnGUI() { GraphDrawer::Draw(graph, rect); }

void PlotTest::OnEnable() {
  // The editor wires the data once and keeps it; a scene read from content starts without.
  if (!graph.Data()) SetData();
  if (gui_) ImmediateGui::Remove(gui_);
  gui_ = ImmediateGui::Add([this] { OnGUI(); });
}

void PlotTest::OnDisable() {
  if (gui_) ImmediateGui::Remove(gui_);
  gui_ = 0;
}

void PlotTest::Describe(TypeBuilder<PlotTest>& type) {
  type.Name("Lumora.Graphing.PlotTest")
      .Base<Component>()
      .Constructor<>()
      .Field("graph", &PlotTest::graph)
      .Field("data", &PlotTest::data)
      .Field("rect", &PlotTest::rect)
      .Method("SetData", &PlotTest::SetData);
}

}  // namespace Lumora::Graphing
