#pragma once
// The handle of a sequence. Items are placed while the sequence is new; once it has started it
// cannot change (that throws std::logic_error, as adding a started or endless tween does).
//   manager.NewSequence().Append(rise).Join(fade).AppendInterval(0.5f).AppendCallback(done);

#include "engine/tween/sequence_core.h"
#include "engine/tween/tween.h"

namespace Engine {

class Sequence : public TweenApi<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}

  // At the end of the timeline.
  Sequence& Append(const Tween& tween) {
    return Add([&](auto& s) { s.Append(Child(tween)); });
  }
  // At the start of the item added last, so that both play together.
  Sequence& Join(const Tween& tween) {
    return Add([&](auto& s) { s.Join(Child(tween)); });
  }
  // At `seconds` from the start, beside whatever else plays then.
  Sequence& Insert(float seconds, const Tween& tween) {
    return Add([&](auto& s) { s.Insert(seconds, Child(tween)); });
  }
  Sequence& AppendInterval(float seconds) {
    return Add([&](auto& s) { s.AppendInterval(seconds); });
  }
  // Moves everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds) {
    return Add([&](auto& s) { s.PrependInterval(seconds); });
  }
  // Runs when the timeline passes the end (or `seconds`) going forward, once a pass.
  Sequence& AppendCallback(Callback callback) {
    return Add([&](auto& s) { s.AppendCallback(std::move(callback)); });
  }
  Sequence& InsertCallback(float seconds, Callback callback) {
    return Add([&](auto& s) { s.InsertCallback(seconds, std::move(callback)); });
  }

 private:
  static std::shared_ptr<detail::TweenCore> Child(const Tween& tween) {
    auto core = tween.Core();
    if (!core) throw std::logic_error("a dead tween cannot join a sequence");
    return core;
  }
  template <class F>
  Sequence& Add(F&& add) {
    auto core = Core();
    if (!core) throw std::logic_error("the sequence is dead");
    add(static_cast<detail::SequenceCore&>(*core));
    return *this;
  }
};

}  // namespace Engine
