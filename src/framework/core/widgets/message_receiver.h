#pragma once
// Floating messages: a caller builds a MessageConfig and sends it with a template name; an item
// of that template comes from the message pool, shows the text in its colour, animates and goes
// back to the pool when its animation ends.

#include <any>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
struct Sprite;
}  // namespace Engine

namespace Lumora {

class MessageAnimationBase;

class MessageConfig {
 public:
  MessageConfig() = default;
  MessageConfig(std::string message, Engine::Color color)
      : message_(std::move(message)), color_(color) {}

  const std::string& Title() const { return title_; }
  const std::string& Message() const { return message_; }
  const std::shared_ptr<Engine::Sprite>& Icon() const { return icon_; }
  Engine::Color Color() const { return color_; }

  static void Describe(Engine::TypeBuilder<MessageConfig>& type);

 private:
  std::string title_;
  std::string message_;
  std::shared_ptr<Engine::Sprite> icon_;
  Engine::Color color_;
};

class MessageItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Label> _message;
  Engine::Ref<MessageAnimationBase> _animation;

  // Throws std::bad_any_cast when `data` is not a MessageConfig.
  void Play(const std::any& data);
  // Back to the message pool at once.
  void Release();

  static void Describe(Engine::TypeBuilder<MessageItem>& type);
};

namespace MessageReceiver {

inline const std::string MessagePool = "MessagePool";
inline const std::string FloatingMessage = "FloatingMessage";
inline const std::string FloatingMessage2 = "FloatingMessage2";
inline const std::string ScalingMessage = "ScalingMessage";

// Spawns an item of the template from the message pool and plays the message on it; an unknown
// pool or template throws the pool's error.
void SendMessage(const MessageConfig& message, const std::string& templateName);

}  // namespace MessageReceiver

}  // namespace Lumora
