#pragma once
// Describes every type of the data module for content and reflection.

namespace Lumora::Data {

void RegisterTypes();
// Forgets the module's process-wide state (cached formulas, the active universe and the static
// listener lists), so that tests can share a process.
void ResetState();

}  // namespace Lumora::Data
