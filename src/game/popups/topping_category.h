#pragma once
// The upgrades popup's topping tab: a card for each topping, unlocked for coins, and a note in
// place of the cards on the first day of a map.

#include <functional>
#include <memory>
#include <vector>

#include "game/popups/upgrade_popup.h"

namespace Engine {
class SceneObject;
}

namespace Mirou {

class ToppingItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Label> _titleText;
  Engine::Ref<Engine::Label> _descriptionText;
  Engine::Ref<Engine::Label> _costText;
  Engine::Ref<Engine::SceneObject> _unlockedGO;
  Engine::Ref<Engine::Image> _buttonBG;
  // [0] unlocked, [1] locked.
  std::vector<std::shared_ptr<Engine::Sprite>> _backgroundState;
  // [0] affordable, [1] not.
  std::vector<std::shared_ptr<Engine::Sprite>> _buttonState;
  Engine::Ref<Engine::Button> _selectBtn;
  Engine::Ref<Engine::ParticleSystem> _upgradeParticles;

  void Initialize(Engine::Ref<ToppingCSO> toppingCSO, std::function<void()> onSelected);
  void Populate();
  ToppingCSO* Topping() const { return _toppingCSO.Get(); }

  static void Describe(Engine::TypeBuilder<ToppingItem>& type);

 private:
  Engine::Ref<ToppingCSO> _toppingCSO;
};

class ToppingCategory : public ACategory {
 public:
  Engine::Ref<Engine::Template> _toppingPrefab;
  // The note shown on the first day of a map, in place of the cards.
  Engine::Ref<Engine::SceneObject> _unlockedText;

  void Initialize() override;
  void Populate() override;
  void Selected(bool state) override;
  const std::vector<Engine::Ref<ToppingItem>>& Items() const { return _toppingItem; }

  static void Describe(Engine::TypeBuilder<ToppingCategory>& type);

 private:
  void Unlock(ToppingCSO& topping);

  std::vector<Engine::Ref<ToppingItem>> _toppingItem;
};

}  // namespace Mirou
