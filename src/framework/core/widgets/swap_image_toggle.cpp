/*
 * Keeps the owner's image in step with isOn, which each click inverts before telling the listener.
 */
#include "framework/core/widgets/swap_image_toggle.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Lumora {

using namespace Engine;

void SwapImageToggle::OnCreate() {
  button = Owner().GetComponent<Button>();
  // The starting sprite is shown without calling onValueChanged, so a listener hears of clicks
  // only.
  ShowState();
  if (button) button->onClick.Add(this, &SwapImageToggle::OnClick);
}

void SwapImageToggle::ShowState() {
  if (Image* image = Owner().GetComponent<Image>()) image->sprite = isOn ? onImage : offImage;
}

void SwapImageToggle::OnClick() {
  isOn = !isOn;
  ShowState();
  // Called last, so the listener finds the state and the sprite already changed.
  if (onValueChanged) onValueChanged(isOn);
}

void SwapImageToggle::Describe(TypeBuilder<SwapImageToggle>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("isOn", &SwapImageToggle::isOn)
      .Field("onImage", &SwapImageToggle::onImage)
      .Field("offImage", &SwapImageToggle::offImage);
}

}  // namespace Lumora
