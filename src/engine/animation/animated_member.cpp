/*
 * Turns a dotted path into a chain of reflected members once, then reads and writes the number at
 * its end through that chain. A failed Resolve clears the target, so Alive turns false and Set
 * does nothing.
 */
#include "engine/animation/animated_member.h"

#include <span>

#include "engine/scene/component.h"

namespace Engine {
namespace {

using Chain = std::span<const Member* const>;

void Write(const Value& target, Chain chain, float value) {
  const Member& member = *chain.front();
  if (chain.size() == 1) {
    member.Set(target, Value::From(value));
    return;
  }
  // A member with an address is changed in place, so this step has nothing to write back.
  if (Value inner = member.Address(target)) {
    Write(inner, chain.subspan(1), value);
    return;
  }
  // For "color.a" on a colour property, this copies the whole colour, the recursion sets a in the
  // copy, and the last line stores it; without that the change would be lost.
  Value copy = member.Get(target);
  Write(copy, chain.subspan(1), value);
  member.Set(target, copy);
}

}  // namespace

bool AnimatedMember::Resolve(Component& component, std::string_view path, std::string& error) {
  target_ = Value::From(&component);
  chain_.clear();
  const Type* type = target_.GetType();
  std::size_t start = 0;
  while (start <= path.size()) {
    // "color.a" gives "color", then "a"; start ends at 8, past the size of 7.
    const std::size_t dot = std::min(path.find('.', start), path.size());
    const std::string_view name = path.substr(start, dot - start);
    const Member* member = type ? type->FindMember(name) : nullptr;
    if (!member ||
        (member->Kind() != MemberKind::Field && member->Kind() != MemberKind::Property) ||
        !member->CanRead()) {
      error = "no member \"" + std::string(name) + "\" on " + (type ? type->FullName() : "?");
      target_ = Value();
      return false;
    }
    chain_.push_back(member);
    type = member->ValueType();
    start = dot + 1;
  }
  if (!type->IsNumber() || !chain_.back()->CanWrite()) {
    error = "\"" + std::string(path) + "\" is not a writable number";
    target_ = Value();
    return false;
  }
  return true;
}

float AnimatedMember::Get() const {
  Value value = target_;
  for (const Member* member : chain_) value = member->Get(value);
  return static_cast<float>(value.ToDouble());
}

void AnimatedMember::Set(float value) const {
  if (Alive()) Write(target_, chain_, value);
}

}  // namespace Engine
