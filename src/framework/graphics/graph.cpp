/*
 * Turns an axis range into division values with their pixels, builds text styles for plots, and
 * describes the graph classes for reflection. An axis passes its range to a Divide, which derives
 * a step from its type and walks from min towards max. Nothing is kept between calls here, so a
 * changed range, rectangle or style takes effect on the next call.
 */
#include "framework/graphics/graph.h"

#include <cmath>

#include "engine/graphics/gui_skin.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"

using namespace Engine;

namespace Lumora::Graphing {

OrderedDictionary<double, float> Axis::Divide::DoDivide(const Axis& axis, Rect rect,
                                                        bool isHorizontal) const {
  return DoDivide(axis.min, axis.max, rect, isHorizontal);
}

OrderedDictionary<double, float> Axis::Divide::DoDivide(double min, double max, Rect rect,
                                                        bool horz) const {
  OrderedDictionary<double, float> values;
  // a is the pixel of min and b that of max. Screen y grows downwards, so a rectangle with y 21
  // and height 243 puts min at 264 and max at 21.
  const float a = horz ? rect.x : rect.y + rect.height;
  const float b = horz ? rect.x + rect.width : rect.y;
  auto store = [&](double v) { values.Set(v, a + (b - a) * float((v - min) / (max - min))); };
  double s = value;
  if (type == Type::Count) {
    // count is the number of divisions between the ends: 5 gives six intervals and, with both
    // ends, seven values.
    s = (max - min) / (count + 1);
  } else if (type == Type::Pixel) {
    // A range of 0 to 10 over 200 pixels with pixels at 50 makes four steps of 2.5.
    s = (max - min) / double((horz ? rect.width : rect.height) / pixels);
  }
  // A rectangle of zero length makes the pixel step infinite and a pixels of 0 makes it 0, so both
  // land here, as does a value of 0.
  if (!(s > 0) || !std::isfinite(s)) {
    // A step that is not a positive finite number gives the two ends alone.
    store(min);
    store(max);
    return values;
  }
  // Each loop also ends when the step is lost to rounding against v, or the range has no end.
  auto walk = [&](double limit) {
    if (!std::isfinite(limit)) return;
    for (double v = min; v < limit; v += s) {
      store(v);
      if (!(v + s > v)) break;
    }
  };
  if (type == Type::Pixel) {
    // The walk may pass max by less than a step, with a pixel beyond the rectangle, so callers
    // must drop what they can't show.
    walk(max + s);
  } else {
    // Stopping a thousandth of the range early keeps a step that rounds to just under max from
    // doubling the end stored next.
    walk(max - double(0.001f) * (max - min));
    store(max);
  }
  return values;
}

TextStyle GraphTextStyle::GUIStyle() const {
  TextStyle t;
  t.size = float(size);
  t.color = color;
  t.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  t.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  return t;
}

// The label is returned by value, so changing the result leaves the skin as it was.
GUI::LabelStyle GraphTextStyle::ViewStyle() {
  if (const GUISkin* skin = Resources::Load<GUISkin>(ViewSkinPath)) return skin->label;
  return GUI::LabelStyle();
}

void Axis::Divide::Describe(TypeBuilder<Divide>& type) {
  type.Name("Lumora.Graphing.Axis.Divide")
      .Constructor<>()
      .Field("type", &Divide::type)
      .Field("count", &Divide::count)
      .Field("value", &Divide::value)
      .Field("pixels", &Divide::pixels);
}

// displayValueNameFunc is not described, so it has to be set from code.
void Axis::Describe(TypeBuilder<Axis>& type) {
  type.Name("Lumora.Graphing.Axis")
      .Constructor<>()
      .Field("label", &Axis::label)
      .Field("min", &Axis::min)
      .Field("max", &Axis::max)
      .Field("divide", &Axis::divide);
}

void GraphTextStyle::Describe(TypeBuilder<GraphTextStyle>& type) {
  type.Name("Lumora.Graphing.GraphTextStyle")
      .Constructor<>()
      .Field("size", &GraphTextStyle::size)
      .Field("style", &GraphTextStyle::style)
      .Field("color", &GraphTextStyle::color);
}

void GraphAxisStyle::Describe(TypeBuilder<GraphAxisStyle>& type) {
  type.Name("Lumora.Graphing.GraphAxisStyle")
      .Constructor<>()
      .Field("size", &GraphAxisStyle::size)
      .Field("lineColor", &GraphAxisStyle::lineColor)
      .Field("label", &GraphAxisStyle::label)
      .Field("limit", &GraphAxisStyle::limit)
      .Field("divide", &GraphAxisStyle::divide);
}

void GraphLineStyle::Describe(TypeBuilder<GraphLineStyle>& type) {
  type.Name("Lumora.Graphing.GraphLineStyle").Constructor<>();
}

void GraphGridStyle::Describe(TypeBuilder<GraphGridStyle>& type) {
  type.Name("Lumora.Graphing.GraphGridStyle")
      .Constructor<>()
      .Field("backColor", &GraphGridStyle::backColor)
      .Field("lineColor", &GraphGridStyle::lineColor);
}

void GraphStyle::Describe(TypeBuilder<GraphStyle>& type) {
  type.Name("Lumora.Graphing.GraphStyle")
      .Constructor<>()
      .Field("bgColor", &GraphStyle::bgColor)
      .Field("sharedAxes", &GraphStyle::sharedAxes)
      .Field("label", &GraphStyle::label)
      .Field("axes", &GraphStyle::axes)
      .Field("xAxis", &GraphStyle::xAxis)
      .Field("yAxis", &GraphStyle::yAxis)
      .Field("line", &GraphStyle::line)
      .Field("grid", &GraphStyle::grid);
}

// The curves are not among the described fields; they arrive through SetData.
void Graph::Describe(TypeBuilder<Graph>& type) {
  type.Name("Lumora.Graphing.Graph")
      .Constructor<>()
      .Field("label", &Graph::label)
      .Field("useNaturalStep", &Graph::useNaturalStep)
      .Field("naturalStep", &Graph::naturalStep)
      .Field("xAxis", &Graph::xAxis)
      .Field("yAxis", &Graph::yAxis)
      .Field("style", &Graph::style);
}

}  // namespace Lumora::Graphing
