/*
 * Keeps the list of tweens, steps it, and applies bulk calls to the entries that match a key. Step
 * walks the list by index and checks a tween's cancellation and link before giving it time; killed
 * and nested entries are passed over and stay in place until no step is running, when Compact
 * drops them. Callbacks can change the list during a step or a bulk call, so Step holds the tween
 * it runs and the bulk calls work on copies.
 */
#include "engine/tween/tween_manager.h"

#include "engine/base/log.h"

namespace Engine {
namespace {

// Knows only whether the object exists, so the link behaviours for inactive objects have no effect
// until SetLinkQuery installs a query that reports Inactive.
LinkState ObjectTableLink(ObjectId id) {
  return Object::Find(id) ? LinkState::Active : LinkState::Dead;
}

bool Matches(const detail::TweenCore& core, const TweenId& key) {
  return !core.killed && !core.nested && (core.id == key || core.target == key);
}

// Counts the outermost step, so that killed tweens are dropped only when no step is running.
struct StepDepth {
  explicit StepDepth(int& depth) : depth_(depth) { ++depth_; }
  ~StepDepth() { --depth_; }
  int& depth_;
};

}  // namespace

// Reset installs the default link query; without it Step would call an empty function for a linked
// tween.
TweenManager::TweenManager() { Reset(); }

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
  static TweenManager manager;
  return manager;
}

TweenOf<float> TweenManager::Float(float from, float to, float duration,
                                   std::function<void(float)> onValue) {
  // Shared by the getter and the setter, so the tween starts from `from` and later reads see what
  // was last set.
  auto value = std::make_shared<float>(from);
  return To<float>([value] { return *value; },
                   [value, onValue = std::move(onValue)](float v) {
                     *value = v;
                     if (onValue) onValue(v);
                   },
                   to, duration);
}

Sequence TweenManager::NewSequence() {
  return Sequence(Adopt(std::make_shared<detail::SequenceCore>(this)));
}

Tween TweenManager::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
  auto core = Adopt(std::make_shared<detail::SequenceCore>(this));
  core->delay = std::max(delay, 0.0f);
  // Set after Adopt, which would overwrite it with the manager's default.
  core->ignoreTimeScale = ignoreTimeScale;
  core->onComplete = std::move(callback);
  return Tween(core);
}

void TweenManager::Step(UpdateStep step, float scaledDelta, float unscaledDelta) {
  {
    StepDepth depth(stepping_);
    // Tweens made during the step wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {  // a callback may Reset
      const detail::TweenCore& peek = *tweens_[i];
      if (peek.killed || peek.nested || peek.step != step) continue;
      // Held while it runs: a callback may Reset the list.
      std::shared_ptr<detail::TweenCore> core = tweens_[i];
      try {
        if (core->cancellation.IsCancellationRequested()) {
          // Set before Kill, which hands it to the waiting coroutines so that they throw instead
          // of getting false.
          core->canceled = true;
          core->Kill(false);
          continue;
        }
        if (core->link) {
          const LinkState state = linkQuery_(core->link);
          const bool inactiveKills = core->linkBehaviour == LinkBehaviour::KillOnInactive;
          if (state == LinkState::Dead || (state == LinkState::Inactive && inactiveKills)) {
            core->Kill(false);
            continue;
          }
          if (state == LinkState::Inactive &&
              core->linkBehaviour == LinkBehaviour::PauseWhileInactive)
            continue;
        }
        const float delta = core->ignoreTimeScale ? unscaledDelta : scaledDelta;
        // The factors multiply: a delta of 0.02 with manager scale 0.5 and tween scale 3 advances
        // the tween by 0.03.
        core->Tick(delta * timeScale_ * core->timeScale);
      } catch (const std::exception& error) {
        if (errorHandler_) {
          errorHandler_(error);
        } else {
          // Named by the object the tween follows, when it has one.
          const Object* context = Object::Find(core->link);
          if (!context) context = Object::Find(core->target.object);
          Log::Exception(error, context);
        }
      }
    }
  }
  // A Step called from a callback leaves the list alone, since erasing would shift entries under
  // the outer loop's index.
  if (stepping_ == 0) Compact();
}

void TweenManager::Compact() {
  // Moved out first: a tween's destruction may not reach back into the list being changed.
  std::vector<std::shared_ptr<detail::TweenCore>> dropped;
  // Nested tweens leave as well, because their sequence moves them.
  std::erase_if(tweens_, [&](const std::shared_ptr<detail::TweenCore>& core) {
    if (!core->killed && !core->nested) return false;
    dropped.push_back(core);
    return true;
  });
}

// Returns owning copies, so callbacks run by the bulk calls can add tweens or Reset without
// disturbing the caller's loop.
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(const TweenId& key) const {
  std::vector<std::shared_ptr<detail::TweenCore>> found;
  for (const auto& core : tweens_)
    if (Matches(*core, key)) found.push_back(core);
  return found;
}

int TweenManager::Kill(const TweenId& key, bool complete) {
  int count = 0;
  // Killed is tested again here, as a callback of an earlier match may have killed this one; it is
  // then not counted.
  for (const auto& core : Matching(key))
    if (!core->killed) core->Kill(complete), ++count;
  return count;
}

int TweenManager::Complete(const TweenId& key) {
  int count = 0;
  for (const auto& core : Matching(key))
    if (!core->killed && !core->complete) core->Complete(), ++count;
  return count;
}

int TweenManager::Pause(const TweenId& key) {
  int count = 0;
  for (const auto& core : Matching(key))
    if (core->playing && !core->complete) core->Pause(), ++count;
  return count;
}

int TweenManager::Play(const TweenId& key) {
  int count = 0;
  for (const auto& core : Matching(key))
    if (!core->playing && !core->complete && !core->killed) core->Play(), ++count;
  return count;
}

int TweenManager::Restart(const TweenId& key, bool includeDelay) {
  int count = 0;
  // Also reaches completed tweens that are still in the list, which Play passes over.
  for (const auto& core : Matching(key))
    if (!core->killed) core->Restart(includeDelay, true), ++count;
  return count;
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  // Loops over a copy, so tweens that callbacks make meanwhile are left alive.
  for (auto core : std::vector(tweens_))
    if (!core->killed && !core->nested) core->Kill(complete), ++count;
  return count;
}

std::vector<Tween> TweenManager::TweensWith(const TweenId& key) const {
  std::vector<Tween> found;
  TweensWith(key, found);
  return found;
}

void TweenManager::TweensWith(const TweenId& key, std::vector<Tween>& found) const {
  found.clear();
  for (const auto& core : tweens_)
    if (Matches(*core, key)) found.emplace_back(core);
}

bool TweenManager::IsTweening(const TweenId& key, bool alsoPaused) const {
  // A tween still in its delay counts; a completed one kept in the list does not.
  for (const auto& core : tweens_)
    if (Matches(*core, key) && !core->complete && (alsoPaused || core->playing)) return true;
  return false;
}

void TweenManager::SetLinkQuery(LinkQuery query) {
  linkQuery_ = query ? std::move(query) : LinkQuery(ObjectTableLink);
}

TweenStats TweenManager::Stats() const {
  TweenStats stats;
  for (const auto& core : tweens_) {
    if (core->killed || core->nested) continue;
    ++stats.active;
    // A completed tween counts as paused; the sequence and delayed counts overlap these two.
    if (core->playing && !core->complete)
      ++stats.playing;
    else
      ++stats.paused;
    if (core->IsSequence()) ++stats.sequences;
    if (core->delayElapsed < core->delay) ++stats.delayed;
  }
  return stats;
}

void TweenManager::Reset() {
  // The tweens are destroyed only once the member list is empty, so a destructor that reaches the
  // manager finds none of them there.
  auto dropped = std::move(tweens_);
  tweens_.clear();
  dropped.clear();
  defaults_ = TweenDefaults{};
  timeScale_ = 1;
  linkQuery_ = ObjectTableLink;
  errorHandler_ = nullptr;
}

}  // namespace Engine
