#pragma once
// Describes the popups and UI widgets of the framework core to the reflection registry; the
// core's RegisterTypes calls it.

namespace Lumora::CoreTypes {

void RegisterWidgetTypes();

}  // namespace Lumora::CoreTypes
