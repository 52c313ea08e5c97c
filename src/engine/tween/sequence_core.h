#pragma once
// A sequence: tweens, pauses and callbacks placed on one timeline, played as one tween with its
// own loops, ease and callbacks. Its children are moved only by it.

#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace Engine {
namespace detail {

class SequenceCore : public TweenCore {
 public:
  explicit SequenceCore(TweenManager* owner);

  bool IsSequence() const override { return true; }

  // Each throws std::logic_error for a tween that cannot join: already started, killed, in a
  // sequence, endless or speed-based; or when this sequence has started.
  void Append(const std::shared_ptr<TweenCore>& tween);
  void Join(const std::shared_ptr<TweenCore>& tween);  // beside the last one added
  void Insert(float at, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(Callback callback);
  void InsertCallback(float at, Callback callback);

  void Rebase() override;
  void Unrebase() override;
  std::size_t ChildCount() const { return items_.size(); }

 protected:
  void Apply(float eased, int loop) override;
  void ShowStart() override;
  void OnKilled() override;

 private:
  struct Item {
    std::shared_ptr<TweenCore> tween;  // null for a callback
    Callback callback;
    float at = 0;
    bool fired = false;  // the callback ran in the current pass
  };

  void CheckOpen() const;
  void Place(float at, const std::shared_ptr<TweenCore>& tween);
  // Moves the timeline to `time` within the current pass; false when interrupted.
  bool Show(float time, unsigned move);
  void RewindChildren(bool show);

  std::vector<Item> items_;
  float lastAt_ = 0;   // where the last added item starts, for Join
  float shown_ = 0;    // the timeline position shown
  int shownLoop_ = 0;  // the pass shown
};

}  // namespace detail
}  // namespace Engine
