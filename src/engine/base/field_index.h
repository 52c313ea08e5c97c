#pragma once
// Index access to the fields of the small value types (vectors, colours, quaternions): the one
// place that maps an index to a member and refuses any other index. For the .cpp files of base.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Engine::Detail {

// The index-th of `fields` on `value`; const when `value` is. Throws std::out_of_range, naming
// `what`, for an index outside the list.
template <class V, class M, std::size_t N>
auto& FieldAt(V& value, const M (&fields)[N], int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(N))
    throw std::out_of_range(std::string(what) + " index " + std::to_string(index) +
                            " is out of range");
  return value.*fields[index];
}

}  // namespace Engine::Detail
