#pragma once
// Counts this program's heap allocations while switched on, for tests that show a step copies
// nothing. The replaced operators live in a file of their own, so that no test's code is inlined
// into them.

namespace ToolsTesting {

void CountAllocations(bool on);
int AllocationsCounted();

}  // namespace ToolsTesting
