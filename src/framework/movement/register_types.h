#pragma once
// The movement module's types, for content and the playtest tool.

namespace Lumora::MovementTypes {

void RegisterTypes();

}  // namespace Lumora::MovementTypes
