#pragma once
// Describes the framework's components and mechanics to the type registry.

namespace Lumora::Components {

void RegisterTypes();

}  // namespace Lumora::Components
