#pragma once
// The pooling module's types, for content and the playtest tool.

namespace Lumora::PoolingTypes {

void RegisterTypes();

}  // namespace Lumora::PoolingTypes
