#pragma once
// How many times any transform has moved to another parent. It only grows, so that what was
// found by a path below an object can tell when to look again.

#include <cstdint>

namespace Engine {
std::uint64_t ParentChangeCount();
}  // namespace Engine
