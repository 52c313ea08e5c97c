/*
 * Resolves a member name on a type once, then reads, writes or calls that member through one
 * interface. Init must run first: it picks a field, a property or a method and stores at most one
 * of them, and the other methods branch on which pointer is set. A method can serve as a source,
 * called without arguments, or as a destination, called with the new value as its one argument.
 */
#include "framework/core/views/member_wrapper.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "framework/core/reflection/reflection_utils.h"

namespace Lumora::DataBinder {
namespace {

// Instance and static, public and non-public.
constexpr int kReach = 4 | 8 | 16 | 32;

const char* KindName(Engine::MemberKind kind) {
  switch (kind) {
    case Engine::MemberKind::Field:
      return "Field";
    case Engine::MemberKind::Property:
      return "Property";
    case Engine::MemberKind::Method:
      return "Method";
    case Engine::MemberKind::Event:
      return "Event";
    case Engine::MemberKind::Constructor:
      return "Constructor";
  }
  return "";
}

}  // namespace

void Wrapper::Init(const Engine::Type* t, const std::string& memberName,
                   const Engine::Object* context) {
  member = memberName;
  // A wrapper can be initialized again, so the old result is cleared before the early return;
  // otherwise a failed look-up would leave the previous member in use.
  field = property = method = nullptr;
  ReturnType = nullptr;
  IsValid = false;
  IsStatic = false;
  if (!t || member.empty()) return;

  const ReflectionUtils::MemberList members = ReflectionUtils::GetMembers(t, member, kReach, false);
  // Takes the first match in the order that GetMembers returns, so that order decides between
  // several members of one kind.
  auto first = [&](Engine::MemberKind kind) -> const Engine::Member* {
    for (const Engine::Member* m : members)
      if (m->Kind() == kind) return m;
    return nullptr;
  };
  field = first(Engine::MemberKind::Field);
  // A field hides a property of the same name, and either of them hides methods.
  if (!field) property = first(Engine::MemberKind::Property);
  if (!field && !property) {
    int methods = 0;
    for (const Engine::Member* m : members) methods += m->Kind() == Engine::MemberKind::Method;
    // Overloads cannot be told apart by name alone. Two methods with this name log an error and
    // leave all three pointers null, so IsValid stays false; a single one is accepted whatever its
    // parameters are.
    if (methods > 1) {
      Engine::Log::Error(Engine::Format(Engine::CultureInfo::Invariant(), "{0}: {1} / {2} / {3}",
                                        context ? context->LogName() : std::string(), t->FullName(),
                                        member, "Ambiguous match found."),
                         context);
    } else {
      method = first(Engine::MemberKind::Method);
    }
  }
  if (field) {
    IsStatic = field->IsStatic();
  } else if (property) {
    // A property that cannot be read is reported as not static, even if it is.
    IsStatic = property->CanRead() && property->IsStatic();
  } else if (method) {
    IsStatic = method->IsStatic();
  }
  const Engine::Member* found = Found();
  IsValid = found != nullptr;
  // An invalid wrapper has no return type, so callers should check IsValid or test for null.
  ReturnType = found ? found->ValueType() : nullptr;
}

const Engine::Member* Wrapper::Found() const {
  return field ? field : property ? property : method;
}

Engine::Value Wrapper::GetValue(const Engine::Value& obj) const {
  // Only a static member can be read without an object; for others the result is an empty value
  // and not an error.
  if (!obj && !IsStatic) return {};
  if (field) return field->Get(obj);
  if (property) return property->Get(obj);
  if (method) return method->Invoke(obj, std::span<const Engine::Value>(emptyArguments));
  return {};
}

void Wrapper::SetValue(const Engine::Value& obj, const Engine::Value& value) const {
  if (field) {
    field->Set(obj, value);
  } else if (property) {
    property->Set(obj, value);
  } else if (method) {
    // The argument slot belongs to the wrapper and is reused for each call, which avoids building
    // an array every time a value is bound.
    oneArgument[0] = value;
    method->Invoke(obj, std::span<const Engine::Value>(oneArgument));
    // Emptied after the call so that the wrapper does not hold on to the last bound value.
    oneArgument[0] = Engine::Value();
  }
}

void Wrapper::Invoke(const Engine::Value& obj) const {
  // Does nothing for a field or a property.
  if (method) method->Invoke(obj, std::span<const Engine::Value>(emptyArguments));
}

std::string Wrapper::ToString() const {
  const Engine::Member* found = Found();
  return Engine::Format(
      Engine::CultureInfo::Invariant(), "Member Name: {0}\n Member: {1} ({2}) ({3})", member,
      found ? found->Name() : std::string(), ReturnType ? ReturnType->FullName() : std::string(),
      found ? KindName(found->Kind()) : "");
}

}  // namespace Lumora::DataBinder
