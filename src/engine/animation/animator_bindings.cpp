/*
 * Turns the curves of clips into a flat list of targets, one for each animated property of an
 * object, and writes blended samples to them. Bind fills targets_ first and then one table for
 * each clip, indexed like targets_; Apply and Overlay sample those tables and hand two samples for
 * each target to Write. Stale has to be asked before a pose is written, because the tables and
 * targets hold plain pointers, and a true answer calls for Bind. A Sample is four floats whose
 * meaning depends on the target's kind.
 */
#include "engine/animation/animator_bindings.h"

#include <algorithm>
#include <cstring>

#include "engine/base/destroyed_count.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/parent_changes.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct TransformProperty {
  std::string_view prefix;
  int kind;  // AnimatorBindings::Kind, as a number to keep the enum private
  // The position of a letter here is its slot in a Sample: 'w' in "xyzw" gives component 3.
  std::string_view components;
};
// The numbers must follow the order of AnimatorBindings::Kind, since TargetFor casts them straight
// to it.
constexpr TransformProperty kTransformProperties[] = {
    {"localPosition", 0, "xyz"},
    {"localScale", 1, "xyz"},
    {"localEulerAngles", 2, "xyz"},
    {"localRotation", 3, "xyzw"},
};

// "localEulerAngles.y" gives its kind and component 1; false for anything else.
bool ParseTransformProperty(std::string_view name, int& kind, int& component) {
  const std::size_t dot = name.find('.');
  // Exactly one character may follow the first dot: "localScale.x" has its dot at 10 and a size of
  // 12, so it passes, while "localScale" and "localScale.xy" do not.
  if (dot == std::string_view::npos || dot + 2 != name.size()) return false;
  for (const auto& p : kTransformProperties) {
    if (name.substr(0, dot) != p.prefix) continue;
    const std::size_t at = p.components.find(name.back());
    // A known prefix with a letter it lacks, such as "localPosition.w", ends the search, as no
    // other row has the same prefix.
    if (at == std::string_view::npos) return false;
    kind = p.kind;
    component = static_cast<int>(at);
    return true;
  }
  return false;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Bit for bit, so that a write is skipped only when it would store exactly what is there.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Leaves reported_ alone, so that binding again does not repeat errors already logged.
void AnimatorBindings::Clear() {
  targets_.clear();
  tables_.clear();
  root_ = nullptr;
  bound_ = false;
}

void AnimatorBindings::Report(const std::string& problem, const LogContext& context) {
  if (reported_.insert(problem).second) Log::Error(problem, context);
}

// Finds the target's object and, for a member, its component, and reads the present value as the
// rest value. Bind drops the old targets first, so each new binding takes its rest values from
// what the objects hold at that moment.
bool AnimatorBindings::Locate(Transform& root, Target& target, const LogContext& context) {
  Transform* transform = target.path.empty() ? &root : root.Find(target.path);
  if (!transform) {
    Report("animated path \"" + target.path + "\" does not exist under " + root.Owner().Name(),
           context);
    return false;
  }
  target.transform = transform;
  // The root gets no parent to compare, so moving the whole animated object elsewhere does not
  // make the bindings stale.
  target.parent = transform == &root ? nullptr : transform->parent();
  switch (target.kind) {
    case Kind::Position: {
      const Vector3 v = transform->localPosition();
      target.rest = {v.x, v.y, v.z, 0};
      return true;
    }
    case Kind::Scale: {
      const Vector3 v = transform->localScale();
      target.rest = {v.x, v.y, v.z, 0};
      return true;
    }
    case Kind::Euler: {
      const Vector3 v = transform->localEulerAngles();
      target.rest = {v.x, v.y, v.z, 0};
      return true;
    }
    case Kind::Rotation: {
      const Quaternion q = transform->localRotation();
      target.rest = {q.x, q.y, q.z, q.w};
      return true;
    }
    case Kind::Member:
      break;
  }
  const Type* type = TypeRegistry::Instance().Find(target.type);
  Component* found = nullptr;
  if (type) {
    for (const auto& c : transform->Owner().Components()) {
      if (!c->Alive()) continue;
      // The first live component that fits the type wins; a second one of the same type on the
      // object is not considered.
      if (type->IsAssignableFrom(Value::From(c.get()).GetType())) {
        found = c.get();
        break;
      }
    }
  }
  std::string error;
  if (!found) {
    error = "no component " + target.type;
  } else if (target.member.Resolve(*found, target.property, error)) {
    // A member is a single float, kept in slot 0, which is why TargetFor leaves component at 0 for
    // it.
    target.rest = {target.member.Get(), 0, 0, 0};
    return true;
  }
  Report("animated property \"" + target.property + "\" at \"" + target.path + "\": " + error,
         context);
  return false;
}

int AnimatorBindings::TargetFor(Transform& root, const ClipCurve& curve, int& component,
                                const LogContext& context) {
  Target wanted;
  wanted.path = curve.path;
  int kind = 0;
  component = 0;
  if (curve.type == kTransformTypeName) {
    if (!ParseTransformProperty(curve.propertyName, kind, component)) {
      Report("\"" + curve.propertyName + "\" is not an animated transform property", context);
      return -1;
    }
    wanted.kind = static_cast<Kind>(kind);
  } else {
    wanted.kind = Kind::Member;
    wanted.type = curve.type;
    wanted.property = curve.propertyName;
  }
  // Curves of one property share a target: "localPosition.x" and "localPosition.y" on the same
  // path give one index with components 0 and 1.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Target& t = targets_[i];
    if (t.path == wanted.path && t.kind == wanted.kind && t.type == wanted.type &&
        t.property == wanted.property)
      return static_cast<int>(i);
  }
  // A target that fails is not stored, so a later curve for it searches again and fails again;
  // Report keeps that to one line.
  if (!Locate(root, wanted, context)) return -1;
  targets_.push_back(std::move(wanted));
  return static_cast<int>(targets_.size() - 1);
}

void AnimatorBindings::Bind(Transform& root, const std::vector<const AnimationClip*>& clips,
                            const LogContext& context) {
  Clear();
  root_ = &root;
  // Set even if no property is found, so that Stale does not ask for a new binding on that ground
  // alone.
  bound_ = true;
  // Every property first, so that each clip's table has an entry for every target.
  std::vector<std::vector<std::pair<int, int>>> slots(clips.size());
  for (std::size_t c = 0; c < clips.size(); ++c) {
    for (const ClipCurve& curve : clips[c]->curves()) {
      int component = 0;
      const int target = TargetFor(root, curve, component, context);
      slots[c].push_back({target, component});
    }
  }
  for (std::size_t c = 0; c < clips.size(); ++c) {
    ClipTable table{clips[c], clips[c], clips[c]->Version(), {}};
    table.curves.assign(targets_.size(), Curves{});
    const auto& curves = clips[c]->curves();
    for (std::size_t k = 0; k < curves.size(); ++k) {
      const auto [target, component] = slots[c][k];
      // Points into the clip's own curves, hence the version kept in the table. A curve without a
      // target (-1) is skipped, and of two curves for the same component the later one wins.
      if (target >= 0) table.curves[target][component] = &curves[k].curve;
    }
    tables_.push_back(std::move(table));
  }
  // Taken after the search, so the next Stale compares against the state that was just bound.
  checkedDestroyed_ = DestroyedObjectCount();
  checkedParents_ = ParentChangeCount();
}

bool AnimatorBindings::Moved() const {
  if (!root_) return true;
  for (const Target& t : targets_) {
    if (!t.transform) return true;
    if (t.parent && t.transform->parent() != t.parent) return true;
    if (t.kind == Kind::Member && !t.member.Alive()) return true;
  }
  // The handle turns null when the clip is destroyed, which the plain pointer beside it cannot
  // show.
  for (const ClipTable& table : tables_)
    if (!table.handle) return true;
  return false;
}

bool AnimatorBindings::Stale() {
  if (!bound_) return true;
  const std::uint64_t destroyed = DestroyedObjectCount();
  const std::uint64_t parents = ParentChangeCount();
  if (destroyed != checkedDestroyed_ || parents != checkedParents_) {
    if (Moved()) return true;
    // Stored only after Moved found nothing: a change elsewhere in the scene costs one full test,
    // and later calls compare just the counts until they change again.
    checkedDestroyed_ = destroyed;
    checkedParents_ = parents;
  }
  // Nothing was destroyed since the handles were tested, so the clips are there to ask.
  for (const ClipTable& table : tables_)
    if (table.clip->Version() != table.version) return true;
  return false;
}

// A null result, for no clip or one that was not bound, makes SampleAt give rest values.
const AnimatorBindings::ClipTable* AnimatorBindings::TableOf(const AnimationClip* clip) const {
  if (!clip) return nullptr;
  for (const ClipTable& table : tables_)
    if (table.clip == clip) return &table;
  return nullptr;
}

AnimatorBindings::Sample AnimatorBindings::SampleAt(const ClipTable* table, std::size_t target,
                                                    float time) const {
  // Curves replace the rest value slot by slot: with rest (1, 2, 3) and only a y curve that
  // evaluates to 5, the sample is (1, 5, 3).
  Sample s = targets_[target].rest;
  if (!table) return s;
  const Curves& curves = table->curves[target];
  for (int i = 0; i < 4; ++i)
    if (curves[i]) s[i] = curves[i]->Evaluate(time);
  return s;
}

void AnimatorBindings::Apply(const AnimationClip* a, float ta, const AnimationClip* b, float tb,
                             float weight) {
  const ClipTable* tableA = TableOf(a);
  const ClipTable* tableB = weight > 0 ? TableOf(b) : nullptr;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (!Present(targets_[i])) continue;
    const Sample sa = SampleAt(tableA, i, ta);
    // At weight 0 clip b is neither looked up nor evaluated, and the copy of sa gives Write a
    // valid second sample.
    const Sample sb = weight > 0 ? SampleAt(tableB, i, tb) : sa;
    Write(targets_[i], sa, sb, weight, 1, false);
  }
}

void AnimatorBindings::Overlay(const AnimationClip* a, float ta, const AnimationClip* b, float tb,
                               float weight, float cover) {
  const ClipTable* tableA = TableOf(a);
  // A null table at weight 0 also keeps b's curves from selecting targets below.
  const ClipTable* tableB = weight > 0 ? TableOf(b) : nullptr;
  auto animates = [](const ClipTable* table, std::size_t i) {
    if (!table) return false;
    const Curves& c = table->curves[i];
    return std::any_of(c.begin(), c.end(), [](const AnimationCurve* k) { return k != nullptr; });
  };
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    // One curve selects the whole target: a clip with only an x curve for a position lays y and z
    // over as well, from their rest values.
    if (!Present(targets_[i]) || !(animates(tableA, i) || animates(tableB, i))) continue;
    const Sample sa = SampleAt(tableA, i, ta);
    const Sample sb = weight > 0 ? SampleAt(tableB, i, tb) : sa;
    Write(targets_[i], sa, sb, weight, cover, true);
  }
}

Quaternion AnimatorBindings::EulerPose(Target& t, const Sample& s) {
  // The flag is needed because a fresh eulerSample is all zeros and would match a real sample of
  // zero angles.
  if (!t.eulerKnown || std::memcmp(&s, &t.eulerSample, sizeof s) != 0) {
    // The slerp at weight 0 gives the same rotation, normalized twice.
    t.eulerPose = Quaternion::Euler(s[0], s[1], s[2]).normalized().normalized();
    t.eulerStored = t.eulerPose.normalized();
    t.eulerSample = s;
    t.eulerKnown = true;
  }
  return t.eulerPose;
}

// Blends the two samples by weight, lays the result over the present value by cover if over is
// set, and then stores it. Without over, cover has no effect.
void AnimatorBindings::Write(Target& t, const Sample& sa, const Sample& sb, float weight,
                             float cover, bool over) {
  // Raw is not tested here; both callers check Present first.
  Transform& transform = *t.transform.Raw();
  const Vector3 va(sa[0], sa[1], sa[2]), vb(sb[0], sb[1], sb[2]);
  auto lay = [&](Vector3 now, Vector3 pose) {
    return over ? Vector3::LerpUnclamped(now, pose, cover) : pose;
  };
  auto turn = [&](Quaternion pose) {
    return over ? Quaternion::Slerp(transform.localRotation(), pose, cover) : pose;
  };
  // A pose equal to what the transform holds is not written: most bones keep still for most
  // frames, and a write would mark every object under them as moved.
  auto move = [&](Vector3 pose) {
    if (!SameBits(pose, transform.localPosition())) transform.SetLocalPosition(pose);
  };
  auto rotate = [&](Quaternion pose) {
    // Compared as the transform stores it, normalized.
    if (!SameBits(pose.normalized(), transform.localRotation())) transform.SetLocalRotation(pose);
  };
  switch (t.kind) {
    case Kind::Position:
      move(lay(transform.localPosition(), Vector3::LerpUnclamped(va, vb, weight)));
      break;
    case Kind::Scale: {
      const Vector3 pose = lay(transform.localScale(), Vector3::LerpUnclamped(va, vb, weight));
      if (!SameBits(pose, transform.localScale())) transform.SetLocalScale(pose);
      break;
    }
    case Kind::Euler:
      if (weight == 0 && !over) {
        // One clip and nothing laid over it, the usual case: at most one conversion, and the
        // pose's stored form is kept with it rather than normalized again each frame.
        const Quaternion pose = EulerPose(t, sa);
        // The comparison uses the normalized form that the transform holds, while the setter
        // receives the pose itself.
        if (!SameBits(t.eulerStored, transform.localRotation())) transform.SetLocalRotation(pose);
        break;
      }
      // Without a blend, at most one conversion.
      rotate(turn(weight == 0
                      ? EulerPose(t, sa)
                      : Quaternion::Slerp(Quaternion::Euler(va), Quaternion::Euler(vb), weight)));
      break;
    case Kind::Rotation: {
      // The four curves are evaluated separately, so their values need not form a unit quaternion,
      // which Slerp works on.
      const Quaternion qa = Quaternion(sa[0], sa[1], sa[2], sa[3]).normalized();
      const Quaternion qb = Quaternion(sb[0], sb[1], sb[2], sb[3]).normalized();
      rotate(turn(Quaternion::Slerp(qa, qb, weight)));
      break;
    }
    case Kind::Member: {
      const float pose = Lerp(sa[0], sb[0], weight);
      // With samples 2 and 4 at weight 0.25 the pose is 2.5; laid over a present value of 0 with
      // cover 0.5 it stores 1.25. Unlike transforms, members are set on each call, even to an
      // equal value.
      t.member.Set(over ? Lerp(t.member.Get(), pose, cover) : pose);
      break;
    }
  }
}

}  // namespace Engine
