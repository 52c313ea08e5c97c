#pragma once
// A line of debug text at a fixed place on the screen, given as a rectangle from the top-left
// corner in pixels: the frame-rate label and the data server's address use it. It draws on an
// overlay canvas of its own, above the host's interface, under the component that shows it.

#include <string>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/rect.h"

namespace Engine {
class Component;
class Label;
}  // namespace Engine

namespace Tarnel {

struct ScreenTextStyle {
  Engine::Color color = Engine::Color::white;
  int fontSize = 25;
  bool bold = true;
};

class ScreenLabel {
 public:
  // Shows the text, making the label under the host's object on first use.
  void Show(Engine::Component& host, const std::string& text, Engine::Rect place,
            const ScreenTextStyle& style);
  // The text on screen; empty before the first Show or once the label is gone.
  std::string Text() const;

 private:
  Engine::Ref<Engine::Label> label_;
};

}  // namespace Tarnel
