/*
 * Plays a timeline of child tweens and callbacks as a single tween. Placing an item records its
 * start and stretches the duration, which is allowed until the sequence is initialised. Apply then
 * takes an eased share and a pass number, plays out the passes in between and lets Show move the
 * children to the resulting time. Callbacks run on the way may move or kill the sequence, so
 * Interrupted is asked after such steps and ends the work early.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace detail {

// A linear timeline leaves the children's own eases undistorted.
SequenceCore::SequenceCore(TweenManager* owner) : TweenCore(owner) { ease = Ease::Linear; }

void SequenceCore::CheckOpen() const {
  if (initialised || killed) throw std::logic_error("a sequence cannot change once it has started");
}

void SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& tween) {
  CheckOpen();
  if (!tween || tween.get() == this) throw std::logic_error("a sequence needs a tween to add");
  if (tween->killed) throw std::logic_error("a killed tween cannot join a sequence");
  if (tween->nested) throw std::logic_error("the tween is already in a sequence");
  if (tween->initialised) throw std::logic_error("a tween that has started cannot join a sequence");
  if (tween->loops < 0) throw std::logic_error("an endless tween cannot join a sequence");
  if (tween->speed > 0) throw std::logic_error("a speed-based tween cannot join a sequence");
  tween->nested = true;
  tween->playing = true;
  items_.push_back(Item{tween, {}, at});
  lastAt_ = at;
  // The child's delay and length are read here once, so set them before adding it. Placed at 2
  // with a delay of 0.5 and a length of 1, it stretches the sequence to at least 3.5.
  duration = std::max(duration, at + tween->delay + tween->FullDuration());
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Place(duration, tween); }

// Appended intervals and callbacks leave lastAt_ alone, so a tween joined after them still starts
// beside the last tween.
void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Place(lastAt_, tween); }

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  Place(std::max(at, 0.0f), tween);
}

void SequenceCore::AppendInterval(float seconds) {
  CheckOpen();
  duration += std::max(seconds, 0.0f);
}

void SequenceCore::PrependInterval(float seconds) {
  CheckOpen();
  seconds = std::max(seconds, 0.0f);
  for (Item& item : items_) item.at += seconds;
  lastAt_ += seconds;
  duration += seconds;
}

void SequenceCore::AppendCallback(Callback callback) {
  InsertCallback(duration, std::move(callback));
}

void SequenceCore::InsertCallback(float at, Callback callback) {
  CheckOpen();
  at = std::max(at, 0.0f);
  items_.push_back(Item{nullptr, std::move(callback), at});
  duration = std::max(duration, at);
}

void SequenceCore::Rebase() {
  for (Item& item : items_)
    if (item.tween) item.tween->Rebase();
}

void SequenceCore::Unrebase() {
  for (Item& item : items_)
    if (item.tween) item.tween->Unrebase();
}

void SequenceCore::Apply(float eased, int loop) {
  const unsigned move = CurrentMove();
  if (loop < shownLoop_) {  // moved back to an earlier pass: start over from the first
    ShowStart();
    if (Interrupted(move)) return;
  }
  while (shownLoop_ < loop) {
    // Finish the pass shown (a backward yoyo pass ends at 0), then enter the next one.
    const bool backward = loopType == LoopType::Yoyo && shownLoop_ % 2 == 1;
    // Passes are played out in turn: with a duration of 2, a step from pass 0 to pass 2 shows 2,
    // enters pass 1, shows 2 again (0 for yoyo) and enters pass 2.
    if (!Show(backward ? 0 : duration, move)) return;
    ++shownLoop_;
    if (loopType == LoopType::Yoyo) {
      // The children stay put, as the next yoyo pass sets out from where this one ended; callbacks
      // are armed again for the next forward pass.
      for (Item& item : items_) item.fired = false;
    } else {
      // An incremental pass goes on from where the last one left its targets.
      const bool incremental = loopType == LoopType::Incremental;
      if (incremental) Rebase();
      RewindChildren(!incremental);
      if (Interrupted(move)) return;
    }
  }
  Show(eased * duration, move);
}

bool SequenceCore::Show(float time, unsigned move) {
  // At the end children are given their own full length, so that rounding in the subtraction below
  // cannot leave one just short of it.
  const bool atEnd = time >= duration;
  const bool forwardPass = loopType != LoopType::Yoyo || shownLoop_ % 2 == 0;
  if (time >= shown_) {
    for (Item& item : items_) {
      if (!item.tween) {
        if (forwardPass && !item.fired && item.at <= time) {
          item.fired = true;
          if (item.callback) item.callback();
        }
      } else {
        TweenCore& child = *item.tween;
        // At time 3, a child placed at 2 with a delay of 0.5 is 0.5 into its own play; a negative
        // result means its turn has not come.
        const float local = time - item.at - child.delay;
        if (child.killed || local < 0 || child.complete) continue;
        child.delayElapsed = child.delay;
        child.MoveTo(atEnd ? child.FullDuration() : local, true);
      }
      if (Interrupted(move)) return false;
    }
  } else {
    // Backwards, latest first, so that where children overlap the earliest value is shown last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (!it->tween || !it->tween->initialised || it->tween->killed) continue;
      TweenCore& child = *it->tween;
      const float local = std::max(time - it->at - child.delay, 0.0f);
      // Going back to 2.4, a child of length 1 placed at 2 returns to 0.4, while one placed at 0
      // gives 2.4, beyond its elapsed 1, and is left alone.
      if (local < child.Elapsed()) child.MoveTo(local, false);
      if (Interrupted(move)) return false;
    }
  }
  shown_ = time;
  return true;
}

void SequenceCore::RewindChildren(bool show) {
  // Latest first, as in Show, so that among overlapping children the earliest is reset last.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    it->fired = false;
    if (it->tween && !it->tween->killed) it->tween->ResetAsChild(show);
  }
  shown_ = 0;
}

void SequenceCore::ShowStart() {
  shownLoop_ = 0;
  Unrebase();
  RewindChildren(true);
}

void SequenceCore::OnKilled() {
  for (Item& item : items_)
    if (item.tween) item.tween->Kill(false);
}

}  // namespace detail
}  // namespace Engine
