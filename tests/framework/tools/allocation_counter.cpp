/*
 * Replaces the global heap operators with versions over malloc and free, and counts the requests
 * made while a flag is on. The operator new forms share one helper, which reads the flag and
 * raises the tally that the two ToolsTesting functions control and report.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
bool counting = false;
int allocations = 0;

void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which the throwing forms would take for exhaustion, so an empty
  // request asks for one byte.
  return std::malloc(size ? size : 1);
}
}  // namespace

namespace ToolsTesting {

void CountAllocations(bool on) {
  // Switching off leaves the tally alone, so it can be read afterwards.
  if (on) allocations = 0;
  counting = on;
}

int AllocationsCounted() { return allocations; }

}  // namespace ToolsTesting

// Every form that the library's allocations reach, so that none pairs one of these with another
// allocator's release.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
