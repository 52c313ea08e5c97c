#pragma once
// Describes the physics module's components and settings enums to the reflection registry, so
// that content builds bodies and colliders by their members' names.

namespace Engine::PhysicsTypes {

void RegisterTypes();

}  // namespace Engine::PhysicsTypes
