#pragma once
// Describes the tween module's settings enums (eases, loop kinds, update steps, link behaviours)
// to the reflection registry, so that content names them by their given names.

namespace Engine::Tweens {

void RegisterTypes();

}  // namespace Engine::Tweens
