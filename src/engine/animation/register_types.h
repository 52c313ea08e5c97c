#pragma once
// Describes the animation module's types to the reflection registry: clips, controllers with
// their states, transitions and parameters, the animator and the enums they use, so that content
// sets them up by member name.

namespace Engine::Animation {

void RegisterTypes();

}  // namespace Engine::Animation
