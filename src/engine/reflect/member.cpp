/*
 * Reads, writes, calls and subscribes to described members through the operations each Member
 * received at construction. A missing operation means the member does not support that use, which
 * becomes a ReflectionError, except in Address. Static members are handed an empty Value in place
 * of the caller's target. MakeHandler turns a member and its receiver into a callable that goes
 * back through Invoke or Set, and the Detail functions keep the error texts uniform.
 */
#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

std::string Describe(const Member& member) {
  return member.DeclaringType()->FullName() + "." + member.Name();
}

}  // namespace

const Value& Attribute::Argument(std::size_t index) const {
  if (index >= arguments.size()) {
    throw ReflectionError("attribute " + name + " has no argument " + std::to_string(index));
  }
  return *arguments[index];
}

Member::Member(MemberKind kind, std::string name, const Type* declaring, const Type* valueType,
               bool isStatic, Ops ops, const Data& data)
    : kind_(kind),
      name_(std::move(name)),
      declaring_(declaring),
      valueType_(valueType),
      static_(isStatic),
      ops_(ops),
      data_(data) {}

const Attribute* Member::FindAttribute(std::string_view name) const {
  for (const Attribute& attribute : attributes_) {
    if (attribute.name == name) return &attribute;
  }
  return nullptr;
}

Value Member::Get(const Value& target) const {
  if (!ops_.get) throw ReflectionError(Describe(*this) + " cannot be read");
  // The target is replaced, not checked, so callers may pass anything for a static member.
  return ops_.get(*this, static_ ? Value() : target);
}

void Member::Set(const Value& target, const Value& value) const {
  if (!ops_.set) throw ReflectionError(Describe(*this) + " cannot be written");
  ops_.set(*this, static_ ? Value() : target, value);
}

Value Member::Invoke(const Value& target, std::span<const Value> arguments) const {
  if (!ops_.invoke) throw ReflectionError(Describe(*this) + " cannot be called");
  return ops_.invoke(*this, static_ ? Value() : target, arguments);
}

Value Member::Invoke(const Value& target, std::initializer_list<Value> arguments) const {
  // The span only borrows the list's array, which lives until the caller's full expression ends
  // and so outlasts the call.
  return Invoke(target, std::span<const Value>(arguments.begin(), arguments.size()));
}

Value Member::Address(const Value& target) const {
  // Unlike its neighbours this does not throw when the operation is missing, so the caller must
  // tell an empty Value from an address.
  return ops_.address ? ops_.address(*this, static_ ? Value() : target) : Value();
}

void Member::AddHandler(const Value& target, EventHandler handler, const void* owner,
                        std::uintptr_t key, const Trackable* life) const {
  if (!ops_.addHandler) throw ReflectionError(Describe(*this) + " is not an event");
  ops_.addHandler(*this, static_ ? Value() : target, std::move(handler), owner, key, life);
}

void Member::RemoveHandler(const Value& target, const void* owner, std::uintptr_t key) const {
  if (!ops_.removeHandler) throw ReflectionError(Describe(*this) + " is not an event");
  ops_.removeHandler(*this, static_ ? Value() : target, owner, key);
}

EventHandler MakeHandler(const Value& receiver, const Member& member) {
  // The handler keeps the receiver as its own Value but only a pointer to the member, which must
  // therefore outlive it.
  const Member* m = &member;
  if (member.Kind() == MemberKind::Method) {
    return [receiver, m](std::span<const Value> args) {
      const std::size_t wanted = m->Parameters().size();
      // Surplus event arguments are dropped: a method with no parameters can handle an event that
      // sends two. One that wants 3 and gets 2 throws.
      if (args.size() < wanted) Detail::CheckArity(wanted, args.size(), m->Name());
      m->Invoke(receiver, args.first(wanted));
    };
  }
  if (member.Kind() == MemberKind::Field || member.Kind() == MemberKind::Property) {
    return [receiver, m](std::span<const Value> args) {
      // Capping the count at 1 lets an event with several arguments through, of which the first is
      // stored. With none, 0 differs from 1 and this throws before args[0] is read.
      Detail::CheckArity(1, std::min<std::size_t>(args.size(), 1), m->Name());
      m->Set(receiver, args[0]);
    };
  }
  // An unsuitable member fails here, when the handler is made, rather than when the event is
  // raised.
  throw ReflectionError(Describe(member) + " cannot handle an event");
}

namespace Detail {

void* TargetAddress(const Value& target, const Type& type, const Member& member) {
  if (target.IsNull()) throw ReflectionError(Describe(member) + " needs a target");
  // The cast error knows only the two types, so it is rethrown with the member's name.
  try {
    return target.AddressAs(&type);
  } catch (const BadValueCast&) {
    throw ReflectionError(Describe(member) + " cannot be used on a " +
                          target.GetType()->FullName());
  }
}

void CheckArity(std::size_t expected, std::size_t given, std::string_view what) {
  if (expected != given) {
    throw ReflectionError(std::string(what) + " takes " + std::to_string(expected) +
                          " arguments, not " + std::to_string(given));
  }
}

void ThrowBadCast(const Value& value, const Type& target) {
  // A value can have no type at all, and a typed null is worded as "null" and its type.
  const std::string from = value.GetType() ? value.GetType()->FullName() : "nothing";
  throw BadValueCast("cannot convert " + (value.IsNull() ? "null " + from : from) + " to " +
                     target.FullName());
}

void ThrowNullArgument() { throw ReflectionError("a null argument where a value is needed"); }

}  // namespace Detail
}  // namespace Engine
