#pragma once
// The link between an animator's clips and the objects they move. Each animated property of the
// animator's object or of a descendant is found once, with the value it had then (its rest
// value), and each clip gets a table of the curves that drive each property. The animator binds
// again when a bound object is destroyed or moves to another parent, or a clip changes.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animated_member.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/transform.h"

namespace Engine {

class AnimatorBindings {
 public:
  AnimatorBindings() = default;
  // A copy belongs to another animator, on other objects: it binds afresh.
  AnimatorBindings(const AnimatorBindings&) {}
  AnimatorBindings& operator=(const AnimatorBindings& other) {
    if (this != &other) Clear();
    return *this;
  }

  // Finds every property that the clips animate under root. A path, component or property that
  // is not there is an error line, once for the life of these bindings, and is skipped.
  void Bind(Transform& root, const std::vector<const AnimationClip*>& clips,
            const LogContext& context);
  void Clear();
  bool Bound() const { return bound_; }
  // True when a bound object, component or clip was destroyed, an object moved to another
  // parent, or a clip changed. The objects are looked at only after something was destroyed or
  // moved somewhere, which is rare next to the frames that only play.
  bool Stale();
  std::size_t Count() const { return targets_.size(); }

  // Writes clip a's pose at time ta, blended toward clip b's at tb by weight (0 gives a alone).
  // Positions, scales and members blend linearly, rotations spherically. A null clip, or a clip
  // without a curve for a property, contributes the property's rest value.
  void Apply(const AnimationClip* a, float ta, const AnimationClip* b, float tb, float weight);
  // Lays the pose of a and b, blended as Apply does, over what the properties hold now by
  // `cover` (1 replaces it), on the properties that a or b has curves for; others stay.
  void Overlay(const AnimationClip* a, float ta, const AnimationClip* b, float tb, float weight,
               float cover);

 private:
  enum class Kind { Position, Scale, Euler, Rotation, Member };
  using Sample = std::array<float, 4>;
  using Curves = std::array<const AnimationCurve*, 4>;

  struct Target {
    std::string path;
    std::string type;      // members only
    std::string property;  // members only: the member path
    Kind kind = Kind::Position;
    Ref<Transform> transform;
    Transform* parent = nullptr;  // the parent at binding, to notice a move
    AnimatedMember member;
    Sample rest{};
    // Euler targets: the last unblended sample and its rotation, so that a bone that keeps still
    // is not converted again.
    Sample eulerSample{};
    Quaternion eulerPose;
    Quaternion eulerStored;  // eulerPose as a transform keeps it (normalized), to compare with
    bool eulerKnown = false;
  };
  struct ClipTable {
    const AnimationClip* clip = nullptr;
    Ref<const AnimationClip> handle;
    unsigned version = 0;
    std::vector<Curves> curves;  // one entry per target
  };

  int TargetFor(Transform& root, const ClipCurve& curve, int& component, const LogContext& context);
  bool Locate(Transform& root, Target& target, const LogContext& context);
  void Report(const std::string& problem, const LogContext& context);
  static Quaternion EulerPose(Target& target, const Sample& sample);
  void Write(Target& target, const Sample& sa, const Sample& sb, float weight, float cover,
             bool over);
  Sample SampleAt(const ClipTable* table, std::size_t target, float time) const;
  const ClipTable* TableOf(const AnimationClip* clip) const;

  bool Moved() const;  // the full test of every handle and parent
  // Between a check that found the bindings current and the frame's end a target's memory is
  // there, so its own flag tells whether it lives without a look-up in the object table.
  static bool Present(const Target& t) { return t.transform.Raw() && t.transform.Raw()->Alive(); }

  std::vector<Target> targets_;
  std::vector<ClipTable> tables_;
  std::set<std::string> reported_;
  Ref<Transform> root_;
  bool bound_ = false;
  // The destruction and parent-change counts when Moved last found nothing.
  std::uint64_t checkedDestroyed_ = 0, checkedParents_ = 0;
};

}  // namespace Engine
