#pragma once
// Describes the framework core's run-time types to the reflection registry; the app calls it
// once at start-up.

namespace Lumora::CoreTypes {

void RegisterTypes();

}  // namespace Lumora::CoreTypes
