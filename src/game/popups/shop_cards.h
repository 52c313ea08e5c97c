#pragma once
// What the upgrades popup's cards share: a press pops the card's icon (to 1.1 over half a
// second) before the card acts, and a refusal is a red floating message.

#include <functional>
#include <string>

#include "engine/base/object.h"

namespace Engine {
class Button;
class Component;
class Image;
}  // namespace Engine

namespace Mirou::ShopCards {

// Replaces the button's listeners with one that pops the icon and then runs the action.
void BindPress(const Engine::Ref<Engine::Button>& button, const Engine::Component* owner,
               const Engine::Ref<Engine::Image>& icon, std::function<void()> action);
void Refuse(const std::string& text);

}  // namespace Mirou::ShopCards
