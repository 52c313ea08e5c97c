#pragma once
// Describes the plugin library's types to the reflection registry.

namespace Tarnel::PluginTypes {

void RegisterTypes();

}  // namespace Tarnel::PluginTypes
