#pragma once
// A frame-rate label for developers: the frames a second, averaged over each half second, drawn
// in the top-left corner.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "plugins/screen_label.h"

namespace Tarnel {

class FPSCounter : public Engine::Component {
 public:
  float updateInterval = 0.5f;

  float Fps() const { return fps; }
  std::string Text() const { return label.Text(); }

  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<FPSCounter>& type);

 private:
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float fps = 0;
  ScreenTextStyle textStyle;
  ScreenLabel label;
};

}  // namespace Tarnel
