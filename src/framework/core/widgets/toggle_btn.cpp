/*
 * Runs a switch whose state is _onEnable. Initialize must come first, as it finds the background
 * image, places the knob and connects the button; from then on each click goes through Toggle, and
 * ShowSprite picks the sprite from the state.
 */
#include "framework/core/widgets/toggle_btn.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;

namespace Lumora {

void ToggleBtn::Initialize(bool onEnable, std::function<void()> onToggle) {
  _onEnable = onEnable;
  _onToggle = std::move(onToggle);
  _buttonBG = Owner().GetComponent<Image>();
  if (_toggleTransform) {
    Vector3 p = _onEnable ? _onPosition : _offPosition;
    _toggleTransform->SetAnchoredPosition(Vector2(p.x, p.y));
  }
  ShowSprite();
  if (_btnTranform) {
    if (Button* button = _btnTranform->Owner().GetComponent<Button>()) {
      // Without the clearing, a second Initialize would add Toggle again and one click would flip
      // the switch twice. It also removes handlers that others have put on this button.
      button->onClick.Clear();
      button->onClick.Add(this, &ToggleBtn::Toggle);
    }
  }
}

void ToggleBtn::Toggle() {
  // The action runs before the flip, so IsOn() called inside it still gives the old state.
  if (_onToggle) _onToggle();
  _onEnable = !_onEnable;
  // With no knob to slide, the sprite changes at once.
  if (!_toggleTransform) return ShowSprite();
  // The state has already changed when the slide begins. ShowSprite reads it at the end of the
  // 0.25 s, so after a second click in between it shows the newest state.
  Tweens::LocalMove(_toggleTransform->Owner().GetTransform(),
                    _onEnable ? _onPosition : _offPosition, 0.25f)
      .OnComplete([this] { ShowSprite(); });
}

void ToggleBtn::ShowSprite() {
  if (_buttonBG) _buttonBG->sprite = _onEnable ? _onButtonSprite : _offButtonSprite;
}

void ToggleBtn::Describe(TypeBuilder<ToggleBtn>& type) {
  type.Name("ToggleBtn")
      .Base<Component>()
      .Constructor<>()
      .Field("_btnTranform", &ToggleBtn::_btnTranform)
      .Field("_toggleTransform", &ToggleBtn::_toggleTransform)
      .Field("_onPosition", &ToggleBtn::_onPosition)
      .Field("_offPosition", &ToggleBtn::_offPosition)
      .Field("_onButtonSprite", &ToggleBtn::_onButtonSprite)
      .Field("_offButtonSprite", &ToggleBtn::_offButtonSprite)
      .Field("_onEnable", &ToggleBtn::_onEnable)
      .Protected()
      .Method("Toggle", &ToggleBtn::Toggle);
}

}  // namespace Lumora
