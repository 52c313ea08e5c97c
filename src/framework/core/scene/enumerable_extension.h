#pragma once
// Running one action on every element of a sequence, in order; the data registry tears its data
// assets down with it.

namespace EnumerableExtension {

// An error from func ends the walk and reaches the caller.
template <class Sequence, class Func>
void ForEach(Sequence&& source, Func&& func) {
  for (auto&& item : source) func(item);
}

}  // namespace EnumerableExtension
