#pragma once
// Delivery orders during a business day: a card for each offer of several cups at once for a
// fixed reward; taking one makes the next customer a courier. The day's end closes the popup.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"
#include "game/day/end_level_type.h"

namespace Engine {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace Mirou {

class LevelController;

class DeliveryItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> _confirmBtn;
  Engine::Ref<Engine::Button> _x2Btn;
  Engine::Ref<Engine::Label> _rewardText;
  Engine::Ref<Engine::Label> _quantityText;
  Engine::Ref<Engine::Image> _avatar;

  void Initialize(int quantity, int cost, std::shared_ptr<Engine::Sprite> avatar,
                  std::function<void()> onSelected, std::function<void()> onX2);

  static void Describe(Engine::TypeBuilder<DeliveryItem>& type);
};

class DeliveryPopup : public Lumora::PopupManager::Popup {
 public:
  std::vector<Engine::Ref<DeliveryItem>> _deliveryItems;
  std::vector<std::shared_ptr<Engine::Sprite>> _customerAvatars;

  void CloseWithSound();
  void Level_EndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<DeliveryPopup>& type);

 protected:
  void LoadData() override;

 private:
  void Take(int quantity, int reward);
  void Unsubscribe();

  // The running game's controller, handed over as the popup's data.
  LevelController* _levelController = nullptr;
};

}  // namespace Mirou
