#pragma once
// Counts the program's heap allocations, to show which steps make none.
#include <cstddef>

namespace BenchSupport {

// Allocations made through operator new since the program started.
std::size_t Allocations();

}  // namespace BenchSupport
