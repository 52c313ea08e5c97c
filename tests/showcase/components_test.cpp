// The demonstration components on their own: the binding probe announces each frame, and the
// plot gives each equation a curve of its own hue and paints itself once enabled.

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/immediate_gui.h"
#include "engine/scene/scene_object.h"
#include "framework/graphics/scene_fixture.h"
#include "showcase/plot_test.h"
#include "showcase/test_view.h"

namespace {

using namespace Engine;
using namespace Lumora::Graphing;

class ShowcaseComponents : public GraphicsTesting::SceneTest {};

TEST_F(ShowcaseComponents, TestViewAnnouncesEachFrameToEveryBinder) {
  auto& view = Engine::SceneObject::Create("probe").AddComponent<Lumora::TestView>();
  std::vector<int> masks;
  view.DataChanged().Add(
      [&](Lumora::IDataProvider*, int mask, Engine::Value) { masks.push_back(mask); });
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(masks, (std::vector<int>{-1, -1}));
  EXPECT_EQ(view.TestString(), "0.25");
  EXPECT_EQ(view.CountValue(), 0);
}

TEST_F(ShowcaseComponents, ThePlotTestGivesEachEquationItsOwnHue) {
  auto& plot = SceneObject::Create("Plot").AddComponent<PlotTest>();
  plot.data->equations = {{1, 0, 0}, {0, 1, 2}};
  auto channels = plot.data->Channels().ToVector();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0]->Color(), Engine::Color(0, 0, 1, 1));
  EXPECT_NE(channels[1]->Color(), channels[0]->Color());
  EXPECT_EQ(channels[1]->GetValue(3), 5);
  EXPECT_EQ(plot.graph.Data(), plot.data);  // wired when enabled
  Engine::Frame drawn;
  ImmediateGui::AppendTo(drawn, {600, 400});
  EXPECT_FALSE(drawn.items.empty());  // the enabled plot paints itself
}

}  // namespace
