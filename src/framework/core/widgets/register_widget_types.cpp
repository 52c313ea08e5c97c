/*
 * Fills the reflection registry in one pass, in two ways. Enums are spelled out here entry by
 * entry through a TypeBuilder, while classes are handed to Engine::Register by type alone. The
 * function keeps no state and takes no input, so the list itself is all there is to maintain.
 */
#include "framework/core/widgets/register_widget_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/popups/popup.h"
#include "framework/core/popups/popup_controller.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/widgets/button_cooldown.h"
#include "framework/core/widgets/button_cooldown_image.h"
#include "framework/core/widgets/hold_button.h"
#include "framework/core/widgets/holdable_button.h"
#include "framework/core/widgets/message_animation.h"
#include "framework/core/widgets/message_receiver.h"
#include "framework/core/widgets/rotate_at_camera.h"
#include "framework/core/widgets/safe_area.h"
#include "framework/core/widgets/screen_scene_view.h"
#include "framework/core/widgets/sliding_value.h"
#include "framework/core/widgets/swap_image_toggle.h"
#include "framework/core/widgets/time_counter.h"
#include "framework/core/widgets/toggle_btn.h"
#include "framework/core/widgets/value_slider.h"

namespace Lumora::CoreTypes {

using namespace Lumora::PopupManager;

void RegisterWidgetTypes() {
  // The strings are written by hand beside the enumerators, so a new enumerator needs its own
  // entry here, and renaming one does not change its string.
  Engine::TypeBuilder<PopupShowMode>()
      .Entry("None", PopupShowMode::None)
      .Entry("ScaleUp", PopupShowMode::ScaleUp)
      .Entry("FlyRight", PopupShowMode::FlyRight)
      .Entry("FlyLeft", PopupShowMode::FlyLeft)
      .Entry("BlackOut", PopupShowMode::BlackOut)
      .Entry("FlyBot", PopupShowMode::FlyBot)
      .Entry("FlyTop", PopupShowMode::FlyTop);
  Engine::TypeBuilder<PopularPopupName>()
      .Entry("LosePopup", PopularPopupName::LosePopup)
      .Entry("WinPopup", PopularPopupName::WinPopup)
      .Entry("DailyPopup", PopularPopupName::DailyPopup)
      .Entry("LuckyWheelPopup", PopularPopupName::LuckyWheelPopup)
      .Entry("BlackOut", PopularPopupName::BlackOut);
  // Only the type is given for a class. Its name, base and members stand in its static Describe,
  // as in SafeArea or SlidingValue, so a new field is added there and not in this list.
  Engine::Register<Popup>();
  Engine::Register<ScreenSceneView>();
  Engine::Register<PopupQueueConfig>();
  Engine::Register<PopupController>();
  Engine::Register<PopupManager::PopupManager>();
  Engine::Register<HoldableButton>();
  Engine::Register<ButtonCooldown>();
  Engine::Register<ButtonCooldownImage>();
  Engine::Register<SwapImageToggle>();
  Engine::Register<HoldButton>();
  Engine::Register<ToggleBtn>();
  Engine::Register<ValueSlider>();
  Engine::Register<SlidingValue>();
  Engine::Register<SafeArea>();
  Engine::Register<TimeCounter>();
  Engine::Register<RotateAtCamera>();
  // FloatingAnimation lists a field of this enum, _type, in its Describe; the enum is described
  // ahead of that class.
  Engine::TypeBuilder<FloatType>()
      .Name("FloatType")
      .Entry("Type1", FloatType::Type1)
      .Entry("Type2", FloatType::Type2);
  Engine::Register<MessageConfig>();
  Engine::Register<MessageItem>();
  // The abstract base goes in before the two animations that name it as their base. MessageItem,
  // which only refers to it through a Ref field, is registered earlier.
  Engine::Register<MessageAnimationBase>();
  Engine::Register<FloatingAnimation>();
  Engine::Register<ScalingAnimation>();
}

}  // namespace Lumora::CoreTypes
