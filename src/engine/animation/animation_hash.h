#pragma once
// The stable hash that names animator states, tags and parameters by number. It depends on the
// name's bytes alone, so a hash written in content or computed by another build stays valid.

#include <string_view>

namespace Engine {

// 32-bit FNV-1a of the name's bytes, read as a signed integer.
int StringToHash(std::string_view name);

}  // namespace Engine
