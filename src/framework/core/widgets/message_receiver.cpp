/*
 * Carries a message from the caller to a pooled item and back: SendMessage passes the config to
 * Play inside a std::any, and the callback that Play gives to the animation calls Release.
 */
#include "framework/core/widgets/message_receiver.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "framework/core/runtime/factory_object.h"
#include "framework/core/widgets/message_animation.h"

using namespace Engine;

namespace Lumora {

void MessageItem::Play(const std::any& data) {
  // The cast gives a reference into the std::any, without a copy, so config must not be kept after
  // this call.
  const MessageConfig& config = std::any_cast<const MessageConfig&>(data);
  if (_message) {
    _message->SetText(config.Message());
    _message->color = config.Color();
  }
  // The lambda holds the bare item pointer, so the item must still exist when the sequence
  // completes.
  if (_animation) _animation->PlayAnimation([this] { Release(); });
}

void MessageItem::Release() {
  FactoryObject::Despawn(MessageReceiver::MessagePool, GetTransform());
}

void MessageReceiver::SendMessage(const MessageConfig& message, const std::string& templateName) {
  // When the spawn yields null, the message is dropped without an error.
  if (MessageItem* m = FactoryObject::Spawn<MessageItem>(MessagePool, templateName))
    m->Play(std::any(message));
}

void MessageConfig::Describe(TypeBuilder<MessageConfig>& type) {
  type.Name("MessageConfig")
      .Constructor<>()
      .Property("Title", &MessageConfig::Title)
      .Property("Message", &MessageConfig::Message)
      .Property("Color", &MessageConfig::Color);
}

void MessageItem::Describe(TypeBuilder<MessageItem>& type) {
  type.Name("MessageItem")
      .Base<Component>()
      .Constructor<>()
      .Field("_message", &MessageItem::_message)
      .Field("_animation", &MessageItem::_animation)
      .Method("Release", &MessageItem::Release);
}

}  // namespace Lumora
