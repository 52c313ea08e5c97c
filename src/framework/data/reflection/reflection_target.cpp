/*
 * Turns a path of member names into reflected members, then reads or writes the last one on the
 * object that the earlier steps lead to. ReflectionTarget's accessors get a ReflectedInfo from
 * Reflected() and pass it the current target. The info holds members and not the object, so a kept
 * chain applies to the target set at the moment of the call. SingleReflectionTarget does the same
 * for one name, with Check() ahead of each read or write. Both keep their lookups only while the
 * game is playing.
 */
#include "framework/data/reflection/reflection_target.h"

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "framework/core/runtime/super_log.h"

namespace Lumora::DataArchitecture {

ReflectionTarget::ReflectedInfo::ReflectedInfo(const Engine::Type* type,
                                               const std::vector<std::string>* path,
                                               bool includeParentPrivate, bool allFlags)
    : baseType(type) {
  memberInfos = ReflectionUtils::GetDeepMemberInfos(type, path, allFlags ? AllFlags : Flags,
                                                    includeParentPrivate);
  // One null step spoils the whole chain, so code that has tested isValid can use every entry, and
  // back(), without further checks. A list with no steps is not valid either; GetValue and
  // GetValueType handle that case on their own.
  isValid = memberInfos && !memberInfos->empty() &&
            std::find(memberInfos->begin(), memberInfos->end(), nullptr) == memberInfos->end();
  // An empty or absent path is not reported. Outside play every access builds a new info, so a
  // path that fails is logged again at each access.
  if (path && !path->empty() && !isValid) {
    std::string joined;
    for (const std::string& step : *path) joined += (joined.empty() ? "" : ".") + step;
    SuperLog::LogError("Invalid path " + (type ? type->FullName() : std::string()) + " - " +
                       joined);
  }
}

std::vector<std::string> ReflectionTarget::ReflectedInfo::Path() const {
  std::vector<std::string> names;
  if (memberInfos) {
    for (const Engine::Member* m : *memberInfos) {
      // Steps that found nothing are left out, so the result can be shorter than the path that was
      // asked for.
      if (m) names.push_back(m->Name());
    }
  }
  return names;
}

// Does not look at isValid: a chain broken at an earlier step is judged here by its last entry
// alone.
const Engine::Member* ReflectionTarget::ReflectedInfo::LastMemberInfo() const {
  return memberInfos && !memberInfos->empty() ? memberInfos->back() : nullptr;
}

Engine::Value ReflectionTarget::ReflectedInfo::GetFinalTarget(const Engine::Value& target) const {
  // An invalid chain gives back the start object and not null, so callers that need the real owner
  // test isValid first.
  if (!isValid) return target;
  Engine::Value current = target;
  // Stops one short of the end: with three steps, steps 0 and 1 are read and step 2 is left to the
  // caller; with one step nothing is read and the start object is the owner. A null met on the way
  // ends the walk and is returned.
  for (std::size_t i = 0; i + 1 < memberInfos->size() && !current.IsNull(); ++i) {
    current = ReflectionUtils::GetMemberInfoValue((*memberInfos)[i], current);
  }
  return current;
}

Engine::Value ReflectionTarget::ReflectedInfo::GetValue(const Engine::Value& src) const {
  if (isValid) {
    const Engine::Value final = GetFinalTarget(src);
    if (final.IsNull()) return {};
    return ReflectionUtils::GetMemberInfoValue(memberInfos->back(), final);
  }
  // A path without steps means the start object itself, while an absent or broken chain gives an
  // empty value.
  if (memberInfos && memberInfos->empty()) return src;
  return {};
}

void ReflectionTarget::ReflectedInfo::SetValue(const Engine::Value& dst,
                                               const Engine::Value& value) const {
  // An empty path can be read but not written, since there is no member to assign to.
  if (!isValid) return;
  const Engine::Value final = GetFinalTarget(dst);
  if (final.IsNull()) return;
  ReflectionUtils::SetMemberInfoValue(memberInfos->back(), final, value);
}

const Engine::Type* ReflectionTarget::ReflectedInfo::GetValueType() const {
  if (isValid) return ReflectionUtils::GetMemberInfoReturnType(memberInfos->back());
  // Matches GetValue: with no steps the value is the start object, so its type is the start type.
  if (memberInfos && memberInfos->empty()) return baseType;
  return nullptr;
}

Engine::Value ReflectionTarget::TargetValue() const { return Engine::Value::From(target); }

std::shared_ptr<const ReflectionTarget::ReflectedInfo> ReflectionTarget::ProcessNewInfo() const {
  const Engine::Value start = TargetValue();
  // Without a target the lookup still runs, with a null type, and the result is an info object
  // rather than a null pointer. Callers of Reflected() rely on that and use it unchecked.
  return std::make_shared<ReflectedInfo>(start.IsNull() ? nullptr : start.GetType(), &path,
                                         includeParentPrivate, allFlags);
}

void ReflectionTarget::SolidifyReflected() const {
  // The first result stays, even an invalid one. After a change to the path, the flags or the
  // target's type during play, call LiquifyReflected so that the next access resolves again.
  if (!_solidified) _solidified = ProcessNewInfo();
}

std::shared_ptr<const ReflectionTarget::ReflectedInfo> ReflectionTarget::Reflected() const {
  // Outside play a kept chain is neither used nor dropped; one stored by a direct
  // SolidifyReflected call comes into use when play begins.
  if (!Engine::ContentFlags::IsPlaying()) return ProcessNewInfo();
  SolidifyReflected();
  return _solidified;
}

Engine::Value ReflectionTarget::Value() const { return Reflected()->GetValue(TargetValue()); }
void ReflectionTarget::SetValue(const Engine::Value& value) const {
  Reflected()->SetValue(TargetValue(), value);
}
const Engine::Type* ReflectionTarget::ValueType() const { return Reflected()->GetValueType(); }
const Engine::Member* ReflectionTarget::TargetInfo() const { return Reflected()->LastMemberInfo(); }
Engine::Value ReflectionTarget::FinalTarget() const {
  return Reflected()->GetFinalTarget(TargetValue());
}

// The kept chain is not described, as it can be rebuilt from the four fields listed here.
void ReflectionTarget::Describe(Engine::TypeBuilder<ReflectionTarget>& type) {
  type.Name("Lumora.DataArchitecture.ReflectionTarget")
      .Attr("Serializable")
      .Field("target", &ReflectionTarget::target)
      .Field("includeParentPrivate", &ReflectionTarget::includeParentPrivate)
      .Field("allFlags", &ReflectionTarget::allFlags)
      .Field("path", &ReflectionTarget::path)
      .Property("Value", &ReflectionTarget::Value, &ReflectionTarget::SetValue)
      .Property("FinalTarget", &ReflectionTarget::FinalTarget)
      .Method("SolidifyReflected", &ReflectionTarget::SolidifyReflected)
      .Method("LiquifyReflected", &ReflectionTarget::LiquifyReflected);
}

const Engine::Member* SingleReflectionTarget::MemberInfo() const {
  // A member already kept is returned before obj and path are looked at.
  if (memberInfo && Engine::ContentFlags::IsPlaying()) return memberInfo;
  const Engine::Value value = Engine::Value::From(obj);
  if (value.IsNull()) return nullptr;
  const ReflectionUtils::MemberList found =
      ReflectionUtils::GetMembers(value.GetType(), path, ReflectionFlags, true);
  // When several members share the name, the first one found is taken.
  const Engine::Member* member = found.empty() ? nullptr : found.front();
  // A failed lookup stores null, which the test at the top does not accept, so the search is
  // repeated at the next call.
  if (Engine::ContentFlags::IsPlaying()) memberInfo = member;
  return member;
}

bool SingleReflectionTarget::Check() const {
  // Must come before the member test, whose message asks obj for its name.
  if (!obj) {
    Engine::Log::Error("No target object");
    return false;
  }
  if (!MemberInfo()) {
    Engine::Log::Error("No MemberInfo " + obj->LogName() + "." + path);
    return false;
  }
  return true;
}

Engine::Value SingleReflectionTarget::GetValue() const {
  // Check() has already resolved the member, so the MemberInfo() call below gets the kept one
  // during play and searches again otherwise.
  if (!Check()) return {};
  return ReflectionUtils::GetMemberInfoValue(MemberInfo(), Engine::Value::From(obj));
}

void SingleReflectionTarget::SetValue(const Engine::Value& val) const {
  if (!Check()) return;
  ReflectionUtils::SetMemberInfoValue(MemberInfo(), Engine::Value::From(obj), val);
}

void SingleReflectionTarget::Describe(Engine::TypeBuilder<SingleReflectionTarget>& type) {
  type.Name("Lumora.DataArchitecture.SingleReflectionTarget")
      .Attr("Serializable")
      .Field("obj", &SingleReflectionTarget::obj)
      .Field("path", &SingleReflectionTarget::path)
      .Method("GetValue", &SingleReflectionTarget::GetValue)
      .Method("SetValue", &SingleReflectionTarget::SetValue);
}

void ReflectionTargetMetaAttribute::Describe(
    Engine::TypeBuilder<ReflectionTargetMetaAttribute>& type) {
  type.Name("Lumora.DataArchitecture.ReflectionTargetMetaAttribute")
      .Field("fullInfos", &ReflectionTargetMetaAttribute::fullInfos)
      .Field("singleLine", &ReflectionTargetMetaAttribute::singleLine)
      .Field("singleLineLabelWidth", &ReflectionTargetMetaAttribute::singleLineLabelWidth);
}

}  // namespace Lumora::DataArchitecture
