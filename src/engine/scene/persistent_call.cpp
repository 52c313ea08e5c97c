/*
 * Runs calls that content describes by target and member name. Each Invoke looks the name up
 * afresh on the target's actual type through FindTarget, then calls the method or sets the member.
 * A list runs its calls in order on a snapshot.
 */
#include "engine/scene/persistent_call.h"

#include "engine/base/log.h"

namespace Engine {

// Prefers a method that takes exactly what will be passed. With two caller arguments and no
// constant, a two-parameter overload wins, then one without parameters, then null. Writable
// properties and fields come after methods and need a single value.
const Member* PersistentCall::FindTarget(const Type& type, const std::string& name,
                                         bool hasArgument, std::size_t arity) {
  const Member* fallback = nullptr;
  for (const Member* m : type.GetMembers(MemberKind::Method, Instance | Public | NonPublic)) {
    if (m->Name() != name) continue;
    const std::size_t count = m->Parameters().size();
    if (hasArgument ? count == 1 : count == arity) return m;
    if (!hasArgument && count == 0) fallback = m;
  }
  if (fallback) return fallback;
  // A setter: a constant argument, or the caller's single argument.
  const Member* member = type.FindMember(name, MemberKind::Property);
  if (!member) member = type.FindMember(name, MemberKind::Field);
  if (member && !member->IsStatic() && member->CanWrite() && (hasArgument || arity == 1))
    return member;
  return nullptr;
}

void PersistentCall::Invoke(std::span<const Value> arguments) const {
  Object* object = target.Get();
  if (!object) return;
  Value self = Value::From(object);
  const bool hasArgument = !argument.IsNull();
  const Member* member = FindTarget(*self.GetType(), method, hasArgument, arguments.size());
  if (!member) {
    Log::Error(
        "wired call: no method or member \"" + method + "\" of " + self.GetType()->FullName(),
        object);
    return;
  }
  if (member->Kind() != MemberKind::Method) {
    // Without a constant, FindTarget returns a property or field only for an arity of 1, so
    // arguments[0] exists.
    member->Set(self, hasArgument ? argument : arguments[0]);
  } else if (hasArgument) {
    member->Invoke(self, std::span<const Value>(&argument, 1));
  } else {
    member->Invoke(self, member->Parameters().empty() ? std::span<const Value>() : arguments);
  }
}

void PersistentCall::Describe(TypeBuilder<PersistentCall>& type) {
  type.Name("Engine.PersistentCall")
      .Field("target", &PersistentCall::target)
      .Field("method", &PersistentCall::method)
      .Field("argument", &PersistentCall::argument);
}

void PersistentCallList::Invoke(std::span<const Value> arguments) const {
  const std::vector<PersistentCall> snapshot = calls;
  for (const PersistentCall& call : snapshot) call.Invoke(arguments);
}

void PersistentCallList::Modify(
    const std::function<bool(std::vector<PersistentCall>& calls)>& modify) {
  // The callback works on a copy, so if it returns false or throws, the list is unchanged.
  std::vector<PersistentCall> copy = calls;
  if (modify && modify(copy)) {
    calls.clear();
    for (PersistentCall& call : copy) Add(std::move(call));
  }
}

void PersistentCallList::Describe(TypeBuilder<PersistentCallList>& type) {
  type.Name("Engine.PersistentCallList").Field("calls", &PersistentCallList::calls);
}

}  // namespace Engine
