#pragma once
// Describes the framework utilities' setting enums and small value types (ranges, comparisons,
// increments, padding and the like) to the reflection registry, so that content and save files
// name them and their members by their given names.

namespace Lumora::Util {

void RegisterTypes();

}  // namespace Lumora::Util
