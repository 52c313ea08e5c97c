#pragma once
// Describes the framework tools' save records to the reflection registry.

namespace Lumora::Tools {

void RegisterTypes();

}  // namespace Lumora::Tools
