#pragma once
// An on/off switch: a knob that slides between two places over a background that swaps its
// sprite, with an action raised on each flip. The settings screen's switches are of this type.

#include <functional>
#include <memory>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace Engine

namespace Lumora {

class ToggleBtn : public Engine::Component {
 public:
  // Stores the state and the action (replacing any earlier one), shows the state at once and
  // makes the button's only click flip the switch.
  virtual void Initialize(bool _onEnable, std::function<void()> onToggle);
  // Raises the action, then flips the state and slides the knob; the sprite follows the slide.
  virtual void Toggle();

  bool IsOn() const { return _onEnable; }

  Engine::Ref<Engine::RectTransform> _btnTranform;
  Engine::Ref<Engine::RectTransform> _toggleTransform;
  Engine::Vector3 _onPosition{17, 0, 0};
  Engine::Vector3 _offPosition{-17, 0, 0};
  std::shared_ptr<Engine::Sprite> _onButtonSprite, _offButtonSprite;

  static void Describe(Engine::TypeBuilder<ToggleBtn>& type);

 protected:
  bool _onEnable = false;
  std::function<void()> _onToggle;
  Engine::Ref<Engine::Image> _buttonBG;

 private:
  void ShowSprite();
};

}  // namespace Lumora
