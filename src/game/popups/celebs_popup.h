#pragma once
// The collection of celebrity customers: a portrait and autograph for each one that has visited
// and drunk a cup, a locked card with a note for the others.

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Image;
class SceneObject;
class Template;
class Transform;
struct Sprite;
}  // namespace Engine

namespace Mirou {

class CelebsCSO;

class CelebsItem : public Engine::Component {
 public:
  // [0] unlocked, [1] locked.
  std::vector<std::shared_ptr<Engine::Sprite>> _bgState;
  Engine::Ref<Engine::Image> _background;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Image> _authograph;
  Engine::Ref<Engine::SceneObject> _note;

  void Initialize(const CelebsCSO& celebs);

  static void Describe(Engine::TypeBuilder<CelebsItem>& type);
};

class CelebsPopup : public Lumora::PopupManager::Popup {
 public:
  Engine::Ref<Engine::Template> _celebsItemPrefab;
  Engine::Ref<Engine::Transform> _container;

  void Initialize();
  void CloseWithSound();
  const std::vector<Engine::Ref<CelebsItem>>& Items() const { return _celebsItems; }

  static void Describe(Engine::TypeBuilder<CelebsPopup>& type);

 protected:
  void LoadData() override;

 private:
  std::vector<Engine::Ref<CelebsItem>> _celebsItems;
  bool _initialized = false;
};

}  // namespace Mirou
