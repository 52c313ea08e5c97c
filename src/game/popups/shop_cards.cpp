/*
 * Registers a press listener under its owner and keeps the icon reference and the action inside
 * it. The pop is started but not waited for, so the action runs within the same click.
 */
#include "game/popups/shop_cards.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/widgets/message_receiver.h"

namespace Mirou::ShopCards {

void BindPress(const Engine::Ref<Engine::Button>& button, const Engine::Component* owner,
               const Engine::Ref<Engine::Image>& icon, std::function<void()> action) {
  if (!button) return;
  // The owner is the key: binding again replaces this owner's listener instead of stacking a
  // second action.
  button->onClick.Remove(owner);
  button->onClick.Add(
      [icon, action = std::move(action)] {
        if (icon) {
          Engine::Transform& t = icon->GetTransform();
          // The tween ends at 1.1, so a later press needs this reset to have anything to grow.
          t.SetLocalScale(Engine::Vector3(1, 1, 1));
          Engine::Tweens::Scale(t, 1.1f, 0.5f).SetEase(Engine::Ease::OutBack).SetLink(t.Owner());
        }
        if (action) action();
      },
      owner);
}

void Refuse(const std::string& text) {
  Lumora::MessageReceiver::SendMessage(Lumora::MessageConfig(text, Engine::Color(1, 0, 0, 1)),
                                       Lumora::MessageReceiver::FloatingMessage);
}

}  // namespace Mirou::ShopCards
