#pragma once
// A button that flips a switch on each click and shows one of two sprites for its state.

#include <functional>
#include <memory>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
struct Sprite;
}  // namespace Engine

namespace Lumora {

class SwapImageToggle : public Engine::Component {
 public:
  bool isOn = true;
  std::shared_ptr<Engine::Sprite> onImage, offImage;
  std::function<void(bool)> onValueChanged;

  void OnCreate() override;

  static void Describe(Engine::TypeBuilder<SwapImageToggle>& type);

 private:
  void OnClick();
  void ShowState();

  Engine::Ref<Engine::Button> button;
};

}  // namespace Lumora
