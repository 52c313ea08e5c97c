/*
 * Cancellation is polled, not pushed: Cancel only sets a flag in the shared state, and each query
 * works out the answer from that flag, the watched object and the parent tokens, recursively. A
 * linked source holds its parents' tokens, so cancellation flows from parent to linked source and
 * not back.
 */
#include "engine/scene/cancellation.h"

namespace Engine {

bool Detail::CancellationState::Requested() const {
  // The separate watching flag keeps a source that never had an object from looking like one whose
  // object is gone.
  if (canceled || (watching && !watched)) return true;
  for (const CancellationToken& parent : parents)
    if (parent.IsCancellationRequested()) return true;
  return false;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->Requested(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationSource::CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}

void CancellationSource::Cancel() { state_->canceled = true; }

bool CancellationSource::IsCancellationRequested() const { return state_->Requested(); }

CancellationToken CancellationSource::Token() const { return CancellationToken(state_); }

CancellationSource CancellationSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  // Default tokens have no state and can never be cancelled, so they are left out of the polled
  // list.
  for (const CancellationToken& token : tokens)
    if (token.CanBeCanceled()) source.state_->parents.push_back(token);
  return source;
}

CancellationSource CancellationSource::ForObject(const Object& owner) {
  CancellationSource source;
  source.state_->watching = true;
  source.state_->watched = Ref<const Object>(&owner);
  return source;
}

}  // namespace Engine
