/*
 * Drives a coroutine and those nested in it from the outermost handle: Step follows the child
 * links to the innermost frame and resumes it.
 */
#include "engine/scene/routine.h"

namespace Engine {
namespace {
std::size_t liveRoutines = 0;
}

Routine::promise_type::promise_type() { ++liveRoutines; }
Routine::promise_type::~promise_type() { --liveRoutines; }

std::size_t Routine::LiveCount() { return liveRoutines; }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Handle Routine::Innermost() const {
  promise_type* p = &handle_.promise();
  while (p->child) p = p->child;
  return Handle::from_promise(*p);
}

bool Routine::Step() {
  if (Done()) return false;
  Innermost().resume();
  // An error in a nested routine surfaces in its parent's co_await first; just what escapes the
  // outermost one is rethrown here.
  if (handle_.done() && handle_.promise().error)
    std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
  return !handle_.done();
}

WaitState* Routine::CurrentWait() const {
  if (Done()) return nullptr;
  return Innermost().promise().wait;
}

}  // namespace Engine
