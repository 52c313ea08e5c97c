#pragma once
// The data side of immediate-mode plots: a graph with two axes, the tree of styles with their
// defaults, the interfaces through which a caller hands in curves, and the rule that turns an
// axis range into division values and their pixel positions.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/ordered_map.h"
#include "engine/base/rect.h"
#include "engine/graphics/immediate_gui.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"

namespace Lumora::Graphing {

using Engine::FontStyle;

class Axis {
 public:
  class Divide {
   public:
    enum class Type { Count = 0, Value = 1, Pixel = 2 };
    Type type = Type::Pixel;
    int count = 5;
    double value = 5.0;
    float pixels = 50;

    Engine::OrderedDictionary<double, float> DoDivide(const Axis& axis, Engine::Rect rect,
                                                      bool isHorizontal) const;
    // Values from min upwards, each with its pixel along the rectangle: rightwards when
    // horizontal, upwards (toward a smaller y) when not.
    Engine::OrderedDictionary<double, float> DoDivide(double min, double max, Engine::Rect rect,
                                                      bool horz) const;
    static void Describe(Engine::TypeBuilder<Divide>& type);
  };

  Axis() = default;
  explicit Axis(std::string label) : label(std::move(label)) {}

  std::string label;
  double min = 0.0;
  double max = 10.0;
  Divide divide;
  std::function<std::string(double)> displayValueNameFunc;

  Engine::OrderedDictionary<double, float> DoDivide(Engine::Rect rect, bool isHorizontal) const {
    return divide.DoDivide(*this, rect, isHorizontal);
  }
  static void Describe(Engine::TypeBuilder<Axis>& type);
};

class IGraphChannel {
 public:
  virtual ~IGraphChannel() = default;
  virtual std::string Label() const = 0;
  virtual Engine::Color Color() const = 0;
  virtual std::optional<double> MinX() const = 0;
  virtual std::optional<double> MaxX() const = 0;
  virtual double GetValue(double x) const = 0;
};

class IGraphData {
 public:
  virtual ~IGraphData() = default;
  virtual Engine::LazySequence<std::shared_ptr<IGraphChannel>> Channels() const = 0;
};

class GraphTextStyle {
 public:
  GraphTextStyle() = default;
  explicit GraphTextStyle(int size) : size(size) {}
  GraphTextStyle(int size, FontStyle style) : size(size), style(style) {}
  GraphTextStyle(int size, FontStyle style, Engine::Color color)
      : size(size), style(style), color(color) {}

  int size = 12;
  FontStyle style = FontStyle::Normal;
  Engine::Color color{0, 0, 0, 1};

  // A new text style of this size, weight and colour on every read.
  Engine::TextStyle GUIStyle() const;
  // Where the plots' skin lies in content.
  static constexpr const char* ViewSkinPath = "data/GUISkins/GraphStyleDefault";
  // The label style of the plots' skin; the plain label style when the skin is missing.
  static Engine::GUI::LabelStyle ViewStyle();
  static void Describe(Engine::TypeBuilder<GraphTextStyle>& type);
};

class GraphAxisStyle {
 public:
  float size = 35;
  Engine::Color lineColor{0.85f, 0.85f, 0.85f, 0.85f};
  GraphTextStyle label{13, FontStyle::Bold};
  GraphTextStyle limit{11, FontStyle::Bold};
  GraphTextStyle divide{9, FontStyle::Italic};
  static void Describe(Engine::TypeBuilder<GraphAxisStyle>& type);
};

class GraphLineStyle {
 public:
  static void Describe(Engine::TypeBuilder<GraphLineStyle>& type);
};

class GraphGridStyle {
 public:
  Engine::Color backColor{0, 0, 0, 1};
  Engine::Color lineColor{0.25f, 0.25f, 0.25f, 0.5f};
  static void Describe(Engine::TypeBuilder<GraphGridStyle>& type);
};

class GraphStyle {
 public:
  Engine::Color bgColor{0.5f, 0.5f, 0.5f, 1};
  bool sharedAxes = true;
  GraphTextStyle label{15, FontStyle::Bold, Engine::Color(1, 1, 1, 1)};
  GraphAxisStyle axes, xAxis, yAxis;
  GraphLineStyle line;
  GraphGridStyle grid;
  static void Describe(Engine::TypeBuilder<GraphStyle>& type);
};

class Graph {
 public:
  virtual ~Graph() = default;

  std::string label = "Graph";
  bool useNaturalStep = false;
  int naturalStep = 1;
  Axis xAxis{"X"};
  Axis yAxis{"Y"};
  GraphStyle style;

  virtual std::shared_ptr<IGraphData> Data() const { return data_; }
  virtual void SetData(std::shared_ptr<IGraphData> data) { data_ = std::move(data); }

  static void Describe(Engine::TypeBuilder<Graph>& type);

 private:
  std::shared_ptr<IGraphData> data_;
};

}  // namespace Lumora::Graphing
