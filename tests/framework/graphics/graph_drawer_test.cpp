#include "framework/graphics/graph_drawer.h"

#include <cmath>

#include "engine/graphics/immediate_gui.h"
#include "engine/render/mesh.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora::Graphing;

// y = x, but far above the plot at 3 and 4 and not a number at 7.
class Jumpy : public IGraphChannel {
 public:
  std::string Label() const override { return ""; }
  Engine::Color Color() const override { return Engine::Color(1, 0, 0, 1); }
  std::optional<double> MinX() const override { return std::nullopt; }
  std::optional<double> MaxX() const override { return std::nullopt; }
  double GetValue(double x) const override {
    if (x == 3 || x == 4) return 20;
    if (x == 7) return NAN;
    return x;
  }
};

// Runs one painting pass of the callback and gives the frame it made.
Engine::Frame Paint(std::function<void()> paint) {
  auto id = ImmediateGui::Add(std::move(paint));
  Engine::Frame frame;
  ImmediateGui::AppendTo(frame, {600, 400});
  ImmediateGui::Remove(id);
  return frame;
}

class GraphDrawerTest : public GraphicsTesting::SceneTest {};

TEST_F(GraphDrawerTest, DrawsOnlyInTheRepaintPass) {
  Graph graph;
  GraphDrawer::Draw(graph, Rect(0, 0, 300, 200));  // outside a pass: nothing, no group left open
  Engine::Frame empty;
  ImmediateGui::AppendTo(empty, {600, 400});
  EXPECT_TRUE(empty.items.empty());
  EXPECT_TRUE(empty.cameras.empty());

  Engine::Frame frame = Paint([&] { GraphDrawer::Draw(graph, Rect(10, 10, 300, 200)); });
  ASSERT_EQ(frame.cameras.size(), 1u);  // the layer's own camera, without an interface
  EXPECT_GT(frame.items.size(), 5u);    // shapes, the title and the axis values
  for (const DrawItem& item : frame.items) EXPECT_EQ(item.layer, ImmediateGui::kLayer);
}

TEST_F(GraphDrawerTest, ACurveIsCutWhereItLeavesThePlotAndBrokenWhereItHasNoValue) {
  Graph graph;
  graph.useNaturalStep = true;
  Jumpy channel;
  const Rect area(0, 0, 400, 100);
  Engine::Frame frame = Paint([&] {
    GraphDrawer::GLPrepare();
    GL::LoadPixelMatrix();
    GraphDrawer::DrawChannel(graph, channel, area, area);
  });
  ASSERT_EQ(frame.items.size(), 1u);
  // Strips 0-1-2 and the crossing of the top edge, 5-6, and 8-9-10: six segments of one quad.
  EXPECT_EQ(frame.items[0].mesh->VertexCount(), 6 * 4);
  // The crossing lies on the top edge (screen y up: the top is the screen's height).
  float highest = 0;
  for (const Vector3& v : frame.items[0].mesh->Vertices()) highest = std::max(highest, v.y);
  EXPECT_NEAR(highest, 400 - 0 + 0.5f, 1.0f);
}

// Sampling by pixels ends where four pixels are lost against the position, and on an endless
// area; neither leaves a curve to draw.
TEST_F(GraphDrawerTest, PixelSamplingEndsFarOutAndOnAnEndlessArea) {
  Graph graph;
  Jumpy channel;
  for (const Rect area : {Rect(1e9f, 0, 400, 100), Rect(0, 0, INFINITY, 100)}) {
    Engine::Frame frame = Paint([&] {
      GraphDrawer::GLPrepare();
      GL::LoadPixelMatrix();
      GraphDrawer::DrawChannel(graph, channel, area, area);
    });
    EXPECT_TRUE(frame.items.empty()) << area.x << " " << area.width;
  }
}

}  // namespace
