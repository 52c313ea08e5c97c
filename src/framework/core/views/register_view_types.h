#pragma once
// Describes the views and their records to the reflection registry.

namespace Lumora {

void RegisterViewTypes();

}  // namespace Lumora
