/*
 * Finds a value in the running game from its textual address, and writes one back. Resolve takes
 * the type name from the front, picks an instance or a static class, then lets StepMember and
 * StepIndex replace the Place with the next one for each "." or "[". Each new Place holds its
 * parent and a link to the Place before it. Write follows those links backwards, so that a change
 * made in a copied struct reaches the object that the copy came from.
 */
#include "tools/playtest/address.h"

#include <cctype>
#include <charconv>

#include "tools/playtest/instances.h"
#include "tools/playtest/screen.h"

namespace Mirou::Playtest {

using Engine::Member;
using Engine::MemberKind;
using Engine::Type;
using Engine::Value;

namespace {

// A reading position in the address, whose text it only views. Peek does not check for the end, so
// ask Done first.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;
  bool Done() const { return at >= text.size(); }
  char Peek() const { return text[at]; }
  // Stops at the first character that cannot belong to a name. In "View<Mirou.Customer>.count" the
  // first dot lies inside the angle brackets and is kept; the second ends the name.
  std::string Name() {
    const std::size_t start = at;
    while (!Done() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_' ||
                       Peek() == '<' || Peek() == '>' || (Peek() == '.' && InAngle(start))))
      ++at;
    if (at == start) throw AddressError("expected a name at position " + std::to_string(start));
    return std::string(text.substr(start, at - start));
  }
  // Generic type names keep their dots between angle brackets ("View<Mirou.Customer>").
  bool InAngle(std::size_t start) const {
    int depth = 0;
    for (std::size_t i = start; i < at; ++i) depth += text[i] == '<' ? 1 : text[i] == '>' ? -1 : 0;
    return depth > 0;
  }
  // Expects to stand on the "[" and leaves the position just past the first "]", so a key cannot
  // contain that character.
  std::string Bracket() {
    const std::size_t close = text.find(']', at);
    if (close == std::string_view::npos) throw AddressError("an opening [ without its ]");
    std::string inside(text.substr(at + 1, close - at - 1));
    at = close + 1;
    return inside;
  }
};

// The whole text must be digits: "", "-1" and "2x" all give nullopt.
std::optional<std::size_t> ParseIndex(const std::string& text) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return index;
}

void StepMember(Place& place, const std::string& name, bool fromStatic) {
  // A static class has no value to ask for its type, so the first step from one uses the type that
  // Resolve stored.
  const Type* type = fromStatic ? place.type : place.value.GetType();
  if (!type) throw AddressError("cannot read ." + name + " of a null value");
  const Member* member = type->FindMember(name, MemberKind::Field);
  if (!member) member = type->FindMember(name, MemberKind::Property);
  if (!member) throw AddressError(type->Name() + " has no member " + name);
  if (!member->CanRead()) throw AddressError(type->Name() + "." + name + " cannot be read");
  Place next;
  // The current place is copied to the heap before it is overwritten at the end, which keeps the
  // whole path alive for Write.
  next.up = std::make_shared<const Place>(place);
  next.parent = place.value;
  next.parentType = type;
  next.member = member;
  // A field is borrowed where it lies, so a later step can write into it.
  Value address = member->Kind() == MemberKind::Field ? member->Address(place.value) : Value();
  next.value = address.GetType() ? address : member->Get(place.value);
  // A null value has no type of its own; the declared one still tells what may be written there.
  next.type = next.value.GetType() ? next.value.GetType() : member->ValueType();
  place = std::move(next);
}

void StepIndex(Place& place, const std::string& inside) {
  const Type* type = place.value.GetType();
  if (!type || place.value.IsNull()) throw AddressError("cannot index [" + inside + "] of null");
  Place next;
  next.up = std::make_shared<const Place>(place);
  next.parent = place.value;
  next.parentType = type;
  if (type->Kind() == Engine::TypeKind::List) {
    const auto index = ParseIndex(inside);
    if (!index) throw AddressError("a list takes a number, not [" + inside + "]");
    if (*index >= type->Count(place.value))
      throw AddressError("[" + inside + "] is past the end of a list of " +
                         std::to_string(type->Count(place.value)));
    next.index = index;
    next.value = type->Element(place.value, *index);
  } else if (type->Kind() == Engine::TypeKind::Dictionary) {
    const Type* keyType = type->KeyType();
    // The dictionary's key type decides how the text is read: "[2]" looks up the number 2 where
    // keys are integers and the text "2" elsewhere. Text that is no number stays text in both
    // cases.
    Value key = keyType->IsInteger() && ParseIndex(inside)
                    ? Value::From(static_cast<std::int64_t>(*ParseIndex(inside)))
                    : Value::From(inside);
    next.value = type->Lookup(place.value, key);
    // An entry that is missing or null ends the walk here, so a resolved address cannot be used to
    // add a new key.
    if (next.value.IsNull()) throw AddressError("no entry [" + inside + "]");
    next.key = key;
  } else {
    throw AddressError(type->Name() + " is neither a list nor a dictionary");
  }
  next.type = next.value.GetType() ? next.value.GetType() : type->ElementType();
  place = std::move(next);
}

}  // namespace

Place Resolve(std::string_view address) {
  Cursor cursor{address};
  std::string head = cursor.Name();
  const Type* type = Engine::TypeRegistry::Instance().Find(head);
  // A full name has dots of its own ("Engine.Time.timeScale"): take segments until a type fits.
  for (Cursor ahead = cursor; !type && !ahead.Done() && ahead.Peek() == '.';) {
    ++ahead.at;
    const std::string longer = head + "." + ahead.Name();
    if ((type = Engine::TypeRegistry::Instance().Find(longer))) {
      head = longer;
      cursor = ahead;
    } else {
      head = longer;
    }
  }
  if (!type) throw AddressError("unknown type " + std::string(address.substr(0, cursor.at)));

  Place place;
  place.type = type;
  // "Type:Method" names the button wired to that method; no instance of the type is needed.
  if (!cursor.Done() && cursor.Peek() == ':') {
    ++cursor.at;
    place.method = cursor.Name();
    if (!cursor.Done()) throw AddressError("nothing may follow :" + place.method);
    place.value = WiredButton(*type, place.method);
    place.type = place.value.GetType();
    return place;
  }
  // A static class skips the instance lookup, and its place keeps an empty value until the first
  // member step.
  bool fromStatic = type->IsStaticClass();
  if (!fromStatic) {
    std::optional<std::size_t> pick;
    if (!cursor.Done() && cursor.Peek() == '[') {
      const std::string inside = cursor.Bracket();
      pick = ParseIndex(inside);
      if (!pick) throw AddressError(head + " takes an instance number, not [" + inside + "]");
    }
    place.value = pick ? ActiveInstance(*type, *pick) : FirstInstance(*type);
  }
  while (!cursor.Done()) {
    const char c = cursor.Peek();
    if (c == '.') {
      ++cursor.at;
      StepMember(place, cursor.Name(), fromStatic);
    } else if (c == '[') {
      StepIndex(place, cursor.Bracket());
    } else {
      throw AddressError(std::string("unexpected '") + c + "' at position " +
                         std::to_string(cursor.at));
    }
    // From the second step on there is a value to read from, and a null one must fail rather than
    // fall back to its declared type.
    fromStatic = false;
  }
  return place;
}

// Looks at the last step taken. A place that is still a whole instance, or a wired button, has
// none and throws.
const Type& WriteType(const Place& place) {
  if (place.member) return *place.member->ValueType();
  if ((place.index || place.key) && place.parentType && place.parentType->ElementType())
    return *place.parentType->ElementType();
  throw AddressError("only a member, a list element or a dictionary entry can be set");
}

// Sets the value in the parent, then calls itself for as long as the parent is a struct that was
// itself reached by a step. For "Type.position.x" with position a property, x is set in the copy,
// then the copy is set as position. If that property is read-only, the error comes from this
// second call.
void Write(const Place& place, const Value& value) {
  if (place.member) {
    if (!place.member->CanWrite())
      throw AddressError(place.parentType->Name() + "." + place.member->Name() + " is read-only");
    place.member->Set(place.parent, value);
  } else if (place.index) {
    place.parentType->SetElement(place.parent, *place.index, value);
  } else if (place.key) {
    place.parentType->Put(place.parent, *place.key, value);
  } else {
    WriteType(place);  // throws
  }
  // The parent may be a copy (a vector read through a property): write it back where it came
  // from. Writing back into borrowed storage assigns it to itself, which does no harm.
  if (place.up && place.parentType && place.parentType->Kind() == Engine::TypeKind::Struct &&
      (place.up->member || place.up->index || place.up->key))
    Write(*place.up, place.parent);
}

}  // namespace Mirou::Playtest
