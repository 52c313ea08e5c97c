#pragma once
// Cancellation of tasks: a source that someone cancels and the tokens that waits watch. A day's
// work gets a source that the day's end cancels; a component's work gets one that cancels itself
// once the component is destroyed. A wait on a cancelled token throws OperationCanceled.

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace Engine {

// Thrown by a wait whose token is cancelled. A task that lets it escape ends quietly; the
// scheduler never logs it.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

namespace Detail {
struct CancellationState;
}

// A view of a source's state. The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  // True once the source was cancelled, a source it is linked to was cancelled, or the object
  // it watches is destroyed. Reading it is cheap, so waits poll it once per frame.
  bool IsCancellationRequested() const;
  // True when a source stands behind the token, so that it can be cancelled at all.
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const;

  static CancellationToken None() { return {}; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const Detail::CancellationState> state)
      : state_(std::move(state)) {}

  std::shared_ptr<const Detail::CancellationState> state_;
};

// Copies of a source share one state, so a view can hand its source to a task by value and
// cancel it later. Dropping the last copy does not cancel: tokens already handed out stay as
// they are.
class CancellationSource {
 public:
  CancellationSource();

  // Cancels this source and every source linked to it. Waits notice at the scheduler's next
  // step, never inside this call, so cancelling from inside a task is safe.
  void Cancel();
  bool IsCancellationRequested() const;
  CancellationToken Token() const;

  // A source that is cancelled when any of the tokens is, or when it is cancelled itself.
  static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);
  // A source that counts as cancelled once the object is destroyed; for a component's own work.
  static CancellationSource ForObject(const Object& owner);
  static CancellationSource ForComponent(const Component& owner) { return ForObject(owner); }

 private:
  std::shared_ptr<Detail::CancellationState> state_;
};

namespace Detail {
struct CancellationState {
  bool canceled = false;
  bool watching = false;  // whether `watched` names an object at all
  Ref<const Object> watched;
  std::vector<CancellationToken> parents;

  bool Requested() const;
};
}  // namespace Detail

}  // namespace Engine
