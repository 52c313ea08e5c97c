#pragma once
// Describes the framework's procedural graphics to the reflection registry.

namespace Lumora::Graphics {

void RegisterTypes();

}  // namespace Lumora::Graphics
