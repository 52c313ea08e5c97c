#pragma once
// Describes the composed data assets to the reflection registry.

namespace Lumora {

void RegisterDataTypes();

}  // namespace Lumora
