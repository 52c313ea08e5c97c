#pragma once
// How many engine objects have been destroyed so far. It only grows, so that a cache of handles
// tests them again only after it has.

#include <cstdint>

namespace Engine {
std::uint64_t DestroyedObjectCount();
}  // namespace Engine
