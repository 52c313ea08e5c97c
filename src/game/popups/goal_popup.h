#pragma once
// The current map's mission: a card for each goal with its progress, the picture and feature of
// the next map, and the button that moves the shop there once every goal is met.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace Mirou {

struct GoalConfig;
class LevelController;

class GoalItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Label> _titleText;
  Engine::Ref<Engine::Label> _infoText;
  Engine::Ref<Engine::Label> _progressingTxt;
  Engine::Ref<Engine::Image> _progressBar;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Image> _backgroundImg;
  // [0] the goal is not met, [1] it is.
  std::vector<std::shared_ptr<Engine::Sprite>> _bgState;
  const std::string _complete = "complete";
  const std::string _inProgress = "in-progress";

  void Initialize(const GoalConfig& config);

  static void Describe(Engine::TypeBuilder<GoalItem>& type);
};

class GoalPopup : public Lumora::PopupManager::Popup {
 public:
  std::vector<Engine::Ref<GoalItem>> goalItems;
  Engine::Ref<Engine::Image> unlockedImage;
  Engine::Ref<Engine::Image> iconImage;
  // [0] goals not met, [1] all met.
  std::vector<std::shared_ptr<Engine::Sprite>> btnState;
  Engine::Ref<Engine::Label> _unlockedText;

  // Runs once when the popup is closed by its close button, not when it moves to the next map.
  void AddCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }
  void NextLevel();
  void CloseWithSound();

  static void Describe(Engine::TypeBuilder<GoalPopup>& type);

 protected:
  void LoadData() override;

 private:
  // The running game's controller, handed over as the popup's data.
  LevelController* _levelController = nullptr;
  std::function<void()> closeCallback;
};

}  // namespace Mirou
