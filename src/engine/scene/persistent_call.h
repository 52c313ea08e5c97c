#pragma once
// Calls wired in content: a target object, the name of one of its methods (or of a writable
// member) and an optional constant argument, invoked through reflection. A PersistentCallList is
// a member type, so a button's click list can be read, cleared and refilled; an Engine::Event
// member can be wired from content as well (WiredEvents).

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {

struct PersistentCall {
  Ref<Object> target;  // a component or a scene object
  std::string method;  // a method, or a field or property to set
  Value argument;      // the constant argument; null passes the caller's arguments on

  // Calls the method with the argument, or with `arguments` when there is none and the method
  // takes that many (else with nothing). A dead target is skipped; a target without such a
  // member logs an error.
  void Invoke(std::span<const Value> arguments = {}) const;

  // The method or member that a call of this name with (or without) a constant argument reaches
  // on a value of `type`, for `arity` caller arguments; null when there is none.
  static const Member* FindTarget(const Type& type, const std::string& name, bool hasArgument,
                                  std::size_t arity);

  static void Describe(TypeBuilder<PersistentCall>& type);
};

class PersistentCallList {
 public:
  std::vector<PersistentCall> calls;

  // Invokes every call in order, on a copy of the list, so a call may change the list.
  void Invoke(std::span<const Value> arguments = {}) const;
  template <class... A>
  void InvokeWith(const A&... arguments) const {
    const Value boxed[] = {Value(), Value::From(arguments)...};
    Invoke(std::span<const Value>(boxed + 1, sizeof...(A)));
  }

  std::size_t Count() const { return calls.size(); }
  void Clear() { calls.clear(); }
  void Add(PersistentCall call) { calls.push_back(std::move(call)); }
  // Gives a copy of the calls to `modify`; when it returns true the list is refilled from the
  // copy, else it stays as it was.
  void Modify(const std::function<bool(std::vector<PersistentCall>& calls)>& modify);

  static void Describe(TypeBuilder<PersistentCallList>& type);
};

namespace WiredEvents {

// Subscribes the calls to an event member of `source` and remembers the wiring, so that a clone
// of `source` is wired alike. The subscription ends with `source`.
void Wire(Object& source, const Member& event, PersistentCallList calls);
// Wires `clone` as `source` is, with call targets passed through `remap`.
void CopyWiring(const Object& source, Object& clone, const std::function<Object*(Object*)>& remap);
// The calls wired from content to the events of `source`, in the order they were wired; tools
// use it to find the button that reaches a given method.
std::vector<PersistentCall> CallsOf(const Object& source);
void Reset();

}  // namespace WiredEvents

}  // namespace Engine
