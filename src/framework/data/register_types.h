#pragma once
// Describes every type of the data module for content and reflection.

namespace Lumora::Data {

void RegisterTypes();

}  // namespace Lumora::Data
