/*
 * Lays out and paints a plot from back to front: frame, title, axis bands, grid, then curves. Draw
 * splits the rectangle into bands and passes two plot areas down: inRect, which the axis ranges
 * map onto, and outRect, which adds a margin at the top and right where grid and curves may run
 * on. Ticks and grid lines match because both ask the axis for divisions over the same extent.
 * Shapes need GLPrepare first, and the layout relies on the group and pixel matrix that Draw sets
 * up.
 */
#include "framework/graphics/graph_drawer.h"

#include <cmath>

#include "engine/graphics/immediate_gui.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "framework/util/math_2d_utils.h"
#include "framework/util/math_utils.h"
#include "framework/util/string_utils.h"

using namespace Engine;

namespace Lumora::Graphing {

namespace GraphDrawer {

const Material& Mat() {
  static std::shared_ptr<Material> mat;
  if (!mat) mat = std::make_shared<Material>(Shader::Get(ShaderKind::UI));
  return *mat;
}

void GLPrepare() { GL::SetPass(Mat()); }

void GLLine(Vector2 a, Vector2 b, Color c) { GLLines(c, {a, b}); }

namespace {
// A colour with no alpha skips the shape. Lines mode reads the points in pairs, while a strip
// joins each point to the one before.
void Shape(GL::Mode mode, Color c, const std::vector<Vector2>& vs) {
  if (c.a <= 0) return;
  GL::Begin(mode);
  GL::Color(c);
  for (Vector2 v : vs) GL::Vertex3(v.x, v.y, 0);
  GL::End();
}
}  // namespace

void GLQuad(Rect r, Color c) {
  Shape(GL::Mode::Quads, c, {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}});
}

void GLLines(Color c, const std::vector<Vector2>& vs) { Shape(GL::Mode::Lines, c, vs); }

void GLLineStrip(Color c, const std::vector<Vector2>& vs) { Shape(GL::Mode::LineStrip, c, vs); }

namespace {

GUI::LabelStyle Style(const GraphTextStyle& t, GUI::Anchor anchor, bool wrap = true) {
  GUI::LabelStyle s;
  s.text = t.GUIStyle();
  s.alignment = anchor;
  s.wordWrap = wrap;
  return s;
}

}  // namespace

void Draw(const Graph& graph, Rect oriRect) {
  if (GUI::CurrentEventType() != GUI::EventType::Repaint) return;
  const GraphStyle& style = graph.style;
  const GraphAxisStyle& xs = style.sharedAxes ? style.axes : style.xAxis;
  const GraphAxisStyle& ys = style.sharedAxes ? style.axes : style.yAxis;
  // From here on coordinates are relative to the corner of oriRect, which is why the rectangles
  // below start at 0.
  GUI::BeginGroup(oriRect);
  GL::PushMatrix();
  GL::LoadPixelMatrix();
  GLPrepare();
  const float w = oriRect.width, h = oriRect.height;
  // The next quad is inset by one pixel, so this one stays visible as a thin frame.
  GLQuad(Rect(0, 0, w, h), Color(0, 0, 0, 1));
  const Rect in(1, 1, w - 2, h - 2);
  GLQuad(in, style.bgColor);
  const float X = in.x, Y = in.y, W = in.width, H = in.height, B = Y + H;
  const float xd = float(xs.divide.size);
  if (!graph.label.empty()) {
    // The title sits below the x values. With an axis size of 35 and divide text of 9 it gets 20
    // pixels; larger divide text can leave no room, and then it is dropped.
    const float top = B - xs.size + xd + 6;
    if (B - top > 0) {
      GUI::Label(Rect(X + 30, top, W - 60, B - top), graph.label,
                 Style(style.label, GUI::Anchor::LowerCenter));
    }
  }
  // For a 400 by 300 plot with axis sizes of 35, plotBottom is 264, plotLeft 36 and right 399.
  const float plotBottom = B - xs.size, plotLeft = X + ys.size, right = X + W;
  std::optional<Rect> minRect;
  bool drawMinDiv = true;
  // When both axes start at the same value it is written once, in the corner between the bands,
  // and both axes leave out their own first division.
  if (graph.xAxis.min == graph.yAxis.min) {
    minRect = Rect(X, plotBottom, ys.size, xs.size);
    drawMinDiv = false;
  }
  DrawAxis(graph.xAxis, true, Rect(plotLeft, plotBottom, right - 10 - plotLeft, xs.size),
           Rect(X, plotBottom + xd + 5, W, B - plotBottom - xd - 5), &xs, minRect, drawMinDiv);
  DrawAxis(graph.yAxis, false, Rect(X, Y + 20, ys.size, plotBottom - Y - 20),
           Rect(X, Y, ys.size - 3, 20), &ys, std::nullopt, drawMinDiv);
  const Rect outRect(plotLeft, Y, right - plotLeft, plotBottom - Y);
  // Same left and bottom as outRect, but 20 pixels lower at the top and 10 shorter at the right.
  const Rect inRect(plotLeft, Y + 20, right - 10 - plotLeft, plotBottom - Y - 20);
  DrawGrid(graph, outRect, inRect);
  DrawContent(graph, outRect, inRect);
  GL::PopMatrix();
  GUI::EndGroup();
}

// A null style0 falls back to the default axis style, and minRect, when given, receives the text
// of the axis minimum.
void DrawAxis(const Axis& axis, bool horz, Rect inRect, Rect labelRect,
              const GraphAxisStyle* style0, std::optional<Rect> minRect, bool drawMinDiv) {
  const GraphAxisStyle fallback;
  const GraphAxisStyle& style = style0 ? *style0 : fallback;
  GUI::Label(labelRect, axis.label, Style(style.label, GUI::Anchor::UpperRight, false));
  auto format = [&](double v) {
    return axis.displayValueNameFunc ? axis.displayValueNameFunc(v)
                                     : StringUtils::ShortFormat(v, 2, "{0}{1}");
  };
  if (minRect) {
    GUI::Label(*minRect, format(axis.min),
               Style(style.limit, horz ? GUI::Anchor::UpperRight : GUI::Anchor::MiddleCenter));
  }
  const GUI::LabelStyle div =
      Style(style.divide, horz ? GUI::Anchor::UpperCenter : GUI::Anchor::MiddleRight, false);
  for (const auto& [v, p] : axis.DoDivide(inRect, horz)) {
    // Exact comparison works because the walk starts from axis.min itself, not from a computed
    // value.
    if (v == axis.min && !drawMinDiv) continue;
    if (horz) {
      // Divisions at or past the end of the axis get neither tick nor text, which also drops the
      // step beyond max that pixel division can yield.
      if (p >= inRect.xMax()) continue;
      GLPrepare();
      GLLine(Vector2(p, inRect.y), Vector2(p, inRect.y + DivDotSize), style.lineColor);
      // With zero width and no wrapping the text centres on the tick, and the 4 pixel offset
      // clears the tick's 3.
      GUI::Label(Rect(p - 1, inRect.y + 4, 0, inRect.height - 4), format(v), div);
    } else {
      if (p <= inRect.y) continue;
      GLPrepare();
      GLLine(Vector2(inRect.xMax(), p), Vector2(inRect.xMax() - DivDotSize, p), style.lineColor);
      GUI::Label(Rect(inRect.x, p - 1, inRect.width - 4, 2), format(v), div);
    }
  }
}

// Positions come from inRect but lines span outRect. With y 21, height 243 and a 50 pixel step,
// the fifth line falls at 14, above the axis end yet inside an outRect that starts at 1, so it is
// drawn without a tick.
void DrawGrid(const Graph& graph, Rect outRect, Rect inRect) {
  GLPrepare();
  GLQuad(outRect, graph.style.grid.backColor);
  std::vector<Vector2> lines;
  for (const auto& [v, p] : graph.xAxis.DoDivide(inRect, true)) {
    if (p > outRect.xMax()) continue;
    lines.push_back({p, outRect.y});
    lines.push_back({p, outRect.yMax()});
  }
  for (const auto& [v, p] : graph.yAxis.DoDivide(inRect, false)) {
    if (p < outRect.y) continue;
    lines.push_back({outRect.x, p});
    lines.push_back({outRect.xMax(), p});
  }
  GLLines(graph.style.grid.lineColor, lines);
}

// Runs after the grid so that curves lie on top of it; without data the plot shows the empty grid.
void DrawContent(const Graph& graph, Rect outRect, Rect inRect) {
  std::shared_ptr<IGraphData> data = graph.Data();
  if (!data) return;
  for (const auto& channel : data->Channels()) {
    if (channel) DrawChannel(graph, *channel, outRect, inRect);
  }
}

void DrawChannel(const Graph& graph, const IGraphChannel& channel, Rect outRect, Rect inRect) {
  const Axis &gx = graph.xAxis, &gy = graph.yAxis;
  // Unclamped, so pixels in the right margin give x values beyond gx.max: on a 0 to 10 axis from
  // pixel 36 to 389, pixel 399 is about 10.28.
  auto xOf = [&](float px) {
    return gx.min +
           (gx.max - gx.min) * MathUtils::InverseLerpUnclamped(inRect.x, inRect.xMax(), px);
  };
  auto pxOf = [&](double x) {
    return inRect.x + inRect.width * float((x - gx.min) / (gx.max - gx.min));
  };
  auto pyOf = [&](double y) {
    return inRect.yMax() - inRect.height * float((y - gy.min) / (gy.max - gy.min));
  };
  // A channel without its own limits is bounded by the x values at the edges of outRect.
  const double lower = channel.MinX().value_or(xOf(outRect.x));
  const double upper = channel.MaxX().value_or(xOf(outRect.xMax()));
  std::vector<double> samples;
  if (graph.useNaturalStep) {
    // Natural steps count from gx.min and stop at gx.max, so these curves don't enter the right
    // margin.
    const double step = graph.naturalStep < 1 ? 1 : graph.naturalStep;
    // Also ends when the step is lost against x or the range has no end.
    if (std::isfinite(gx.min) && std::isfinite(gx.max)) {
      for (double x = gx.min; x <= gx.max; x += step) {
        samples.push_back(x);
        if (!(x + step > x)) break;
      }
    }
  } else if (std::isfinite(outRect.x) && std::isfinite(outRect.xMax())) {
    // Far from the origin four pixels can be lost against px: the walk ends there too.
    for (float px = outRect.x; px <= outRect.xMax(); px += XPixelStep) {
      samples.push_back(xOf(px));
      if (!(px + XPixelStep > px)) break;
    }
  }
  GLPrepare();
  std::vector<Vector2> strip;
  // Draws the points gathered so far and starts a new piece; a lone point makes no line and is
  // discarded.
  auto flush = [&] {
    if (strip.size() >= 2) GLLineStrip(channel.Color(), strip);
    strip.clear();
  };
  for (double x : samples) {
    // Samples run in one direction, so those skipped here lie at the ends and leave no gap inside
    // a strip.
    if (x < lower || x > upper) continue;
    const double y = channel.GetValue(x);
    // A sample that is not a number breaks the curve rather than joining across it.
    if (std::isnan(y)) {
      flush();
      continue;
    }
    const Vector2 p(pxOf(x), pyOf(y));
    if (p.y >= outRect.y && p.y <= outRect.yMax()) {
      strip.push_back(p);
      continue;
    }
    // The curve has just left the plot: the last inside point is joined to where the segment
    // crosses the top or bottom edge, so the line reaches the border instead of stopping a sample
    // short.
    if (!strip.empty()) {
      const float edge = p.y < outRect.y ? outRect.y : outRect.yMax();
      std::optional<Vector2> cross;
      bool overlap = false;
      Math2DUtils::SegmentsIntersect(strip.back(), p, Vector2(outRect.x, edge),
                                     Vector2(outRect.xMax(), edge), cross, overlap);
      if (cross) strip.push_back(*cross);
    }
    flush();
  }
  // A curve still inside the plot at its last sample has not been drawn yet.
  flush();
}

}  // namespace GraphDrawer

}  // namespace Lumora::Graphing
