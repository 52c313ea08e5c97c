/*
 * Answers questions about a type from its tables: which members it has, how enum values read as
 * text, how instances are made and how a pointer reaches a base. Member searches start at the type
 * itself and climb the chain of bases, filtered by the flags. They come in two families:
 * GetMembers and FindMember leave out the private members and constructors of bases, while the
 * functions with BasePrivate in their name keep them. IsAssignableFrom and Upcast walk the same
 * list of parents, which keeps their answers in step.
 */
#include "engine/reflect/type.h"

#include <charconv>

#include "engine/reflect/value.h"

namespace Engine {
namespace {

// The flags need a bit from both pairs. Instance | Public finds public instance members, while
// Instance alone finds nothing.
bool Matches(const Member& member, int flags) {
  if (!(flags & (member.IsStatic() ? Static : Instance))) return false;
  return (flags & (member.IsPublic() ? Public : NonPublic)) != 0;
}

// Parameter types are not compared, only their number, so a derived Add(int) hides a base
// Add(string).
bool SameSlot(const Member& a, const Member& b) {
  return a.Kind() == b.Kind() && a.Name() == b.Name() &&
         a.Parameters().size() == b.Parameters().size();
}

// What a base class passes on to its derived classes: not its private members, nor constructors.
bool Inherited(const Member& member) {
  return member.Visibility() != Access::Private && member.Kind() != MemberKind::Constructor;
}

const Attribute* FindIn(std::span<const Attribute> attributes, std::string_view name) {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute;
  }
  return nullptr;
}

// Strips spaces and tabs only, and gives an empty string for blank text.
std::string Trim(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

bool Type::IsValueType() const {
  // The range tests here and in the next two functions depend on the order of the TypeKind
  // enumerators: a new kind placed between Bool and Decimal becomes a value type, and one from
  // Int8 on also a number.
  return (kind_ >= TypeKind::Bool && kind_ <= TypeKind::Decimal) || kind_ == TypeKind::Enum ||
         kind_ == TypeKind::Struct;
}

bool Type::IsNumber() const { return kind_ >= TypeKind::Int8 && kind_ <= TypeKind::Decimal; }

bool Type::IsInteger() const { return kind_ >= TypeKind::Int8 && kind_ <= TypeKind::UInt64; }

bool Type::IsReference() const {
  return kind_ == TypeKind::Class || kind_ == TypeKind::Interface || kind_ == TypeKind::Object;
}

bool Type::IsAssignableFrom(const Type* other) const {
  if (!other) return false;
  // Types are compared by address, so a type must have exactly one Type object. The search then
  // climbs from `other` through all its parents, depth first.
  if (other == this) return true;
  for (const auto& [parent, upcast] : other->upcasts_) {
    if (IsAssignableFrom(parent)) return true;
  }
  return false;
}

bool Type::IsSubclassOf(const Type* other) const {
  return other && other != this && other->IsAssignableFrom(this);
}

const Attribute* Type::FindAttribute(std::string_view name) const {
  return FindIn(attributes_, name);
}

namespace {
// The members of a type and its bases, nearest class first; a member redeclared closer hides the
// one of its base. `fromBase` says which of a base class's members come along.
template <class FromBase>
std::vector<const Member*> CollectMembers(const Type& type, int flags, FromBase fromBase) {
  std::vector<const Member*> result;
  for (const Member* member : type.DeclaredMembersMatching(flags)) result.push_back(member);
  if (flags & DeclaredOnly) return result;
  for (const Type* base = type.Base(); base; base = base->Base()) {
    // Marks where the nearer classes' members end. Only those can hide something, so two overloads
    // of one base with the same parameter count do not hide each other.
    const std::size_t closer = result.size();
    for (const Member* member : base->DeclaredMembersMatching(flags)) {
      if (!fromBase(*member)) continue;
      // Only members already in the result can hide. A closer member that the flags filtered out
      // therefore leaves its base's member visible.
      const bool hidden = std::any_of(result.begin(), result.begin() + closer,
                                      [&](const Member* m) { return SameSlot(*m, *member); });
      if (!hidden) result.push_back(member);
    }
  }
  return result;
}
}  // namespace

std::vector<const Member*> Type::DeclaredMembersMatching(int flags) const {
  std::vector<const Member*> result;
  for (const auto& member : members_) {
    // The pointers are borrowed; the type keeps ownership of its members.
    if (Matches(*member, flags)) result.push_back(member.get());
  }
  return result;
}

std::vector<const Member*> Type::GetMembers(int flags) const {
  return CollectMembers(*this, flags, [](const Member& m) { return Inherited(m); });
}

std::vector<const Member*> Type::GetMembersAndBasePrivates(int flags) const {
  return CollectMembers(*this, flags, [](const Member&) { return true; });
}

// The first of GetMembersAndBasePrivates that is named so, found without listing them: content
// loading asks this for every member of every object it builds. A closer member comes first in
// that list, so the nearest type that declares a matching one decides.
const Member* Type::FindMemberOrBasePrivate(std::string_view name, int flags) const {
  // With DeclaredOnly the step expression gives null, so the loop ends after the type itself.
  for (const Type* type = this; type; type = (flags & DeclaredOnly) ? nullptr : type->Base()) {
    for (const auto& member : type->members_) {
      if (member->Name() == name && Matches(*member, flags)) return member.get();
    }
  }
  return nullptr;
}

const Member* Type::FindMemberOrBasePrivate(std::string_view name, MemberKind kind,
                                            int flags) const {
  for (const Type* type = this; type; type = (flags & DeclaredOnly) ? nullptr : type->Base()) {
    for (const auto& member : type->members_) {
      // The kind is part of the test, so a closer member of the same name but another kind is
      // passed over and the search goes on.
      if (member->Name() == name && member->Kind() == kind && Matches(*member, flags))
        return member.get();
    }
  }
  return nullptr;
}

std::vector<const Member*> Type::GetMembers(MemberKind kind, int flags) const {
  std::vector<const Member*> result = GetMembers(flags);
  // Filtering after the hiding is settled changes nothing, as a member only hides one of its own
  // kind.
  std::erase_if(result, [kind](const Member* m) { return m->Kind() != kind; });
  return result;
}

const Member* Type::FindMember(std::string_view name, int flags) const {
  // The type's own members are matched without the Inherited test, so its private ones and
  // constructors can be found. Hiding needs no check either: a hidden member shares its name with
  // a closer one, which is returned first.
  for (const auto& member : members_) {
    if (member->Name() == name && Matches(*member, flags)) return member.get();
  }
  if (flags & DeclaredOnly) return nullptr;
  for (const Type* base = base_; base; base = base->base_) {
    for (const auto& member : base->members_) {
      if (member->Name() == name && Inherited(*member) && Matches(*member, flags)) {
        return member.get();
      }
    }
  }
  return nullptr;
}

const Member* Type::FindMember(std::string_view name, MemberKind kind, int flags) const {
  // Builds the whole list for each lookup, so it costs more than the overload without a kind.
  for (const Member* member : GetMembers(kind, flags)) {
    if (member->Name() == name) return member;
  }
  return nullptr;
}

const EnumEntry* Type::FindEnum(std::string_view name) const {
  for (const EnumEntry& entry : enumEntries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const EnumEntry* Type::FindEnum(std::int64_t value) const {
  for (const EnumEntry& entry : enumEntries_) {
    // When several names share a value, the first entry wins, which also decides the name
    // FormatEnum prints.
    if (entry.value == value) return &entry;
  }
  return nullptr;
}

std::string Type::FormatEnum(std::int64_t value) const {
  // An exact match goes before any splitting: with Read = 1, Write = 2 and Both = 3, the value 3
  // prints as "Both".
  if (const EnumEntry* entry = FindEnum(value)) return entry->name;
  if (flags_ && value != 0) {
    std::string text;
    std::int64_t rest = value;
    for (const EnumEntry& entry : enumEntries_) {
      // An entry is used only if all its bits are still left, and they are then removed. With Read
      // = 1 and Write = 2 alone, 3 gives "Read, Write".
      if (entry.value != 0 && (rest & entry.value) == entry.value) {
        if (!text.empty()) text += ", ";
        text += entry.name;
        rest &= ~entry.value;
      }
    }
    // If bits remain that no entry covers, the names are dropped and the number is printed: 5 with
    // those two entries leaves 4 and prints "5".
    if (rest == 0) return text;
  }
  return std::to_string(value);
}

bool Type::ParseEnum(std::string_view text, std::int64_t& value) const {
  const std::string trimmed = Trim(text);
  std::int64_t number = 0;
  const char* end = trimmed.data() + trimmed.size();
  if (!trimmed.empty()) {
    auto [ptr, error] = std::from_chars(trimmed.data(), end, number);
    // A number is accepted whether or not an entry has it, which lets the plain numbers of
    // FormatEnum be read back. Text that only begins with digits goes on to the names.
    if (error == std::errc() && ptr == end) {
      value = number;
      return true;
    }
  }
  if (const EnumEntry* entry = FindEnum(std::string_view(trimmed))) {
    value = entry->value;
    return true;
  }
  if (!flags_ || trimmed.empty()) return false;
  std::int64_t combined = 0;
  std::size_t start = 0;
  // With <= a separator at the very end still leads to one more round, in which the empty last
  // piece is looked up as a name too. After a normal last piece, start is size + 1 and the loop
  // ends.
  while (start <= trimmed.size()) {
    std::size_t stop = trimmed.find_first_of(",|", start);
    if (stop == std::string::npos) stop = trimmed.size();
    const EnumEntry* entry = FindEnum(std::string_view(Trim(trimmed.substr(start, stop - start))));
    // One unknown name fails the whole text, and `value` keeps what the caller had in it.
    if (!entry) return false;
    combined |= entry->value;
    start = stop + 1;
  }
  value = combined;
  return true;
}

Value Type::Create() const {
  if (abstract_ || !ops_.create) throw ReflectionError(fullName_ + " cannot be created");
  return Detail::TypeEditor::Box(*this, ops_.create());
}

Value Type::Create(std::span<const Value> arguments) const {
  for (const auto& member : members_) {
    if (member->Kind() == MemberKind::Constructor &&
        member->Parameters().size() == arguments.size()) {
      return member->Invoke(Value(), arguments);
    }
  }
  // Reached only if no parameterless constructor is described; the type's own create operation
  // then serves as the default.
  if (arguments.empty()) return Create();
  throw ReflectionError(fullName_ + " has no constructor of " + std::to_string(arguments.size()) +
                        " arguments");
}

std::unique_ptr<Object> Type::CreateObject() const {
  if (kind_ != TypeKind::Object || abstract_ || !ops_.newObject) {
    throw ReflectionError(fullName_ + " is not an engine object that can be created");
  }
  // The caller becomes the owner of the new object, which is not boxed in a Value as it is in
  // Create.
  return std::unique_ptr<Object>(ops_.newObject());
}

const Type::Conversion* Type::FindConversion(const Type* target) const {
  // Either end may declare the conversion, and the source type's list is searched first. Both ends
  // must match exactly: neither base types nor chains of two conversions are tried.
  for (const Type* owner : {this, target}) {
    if (!owner) continue;
    for (const Conversion& conversion : owner->conversions_) {
      if (conversion.from == this && conversion.to == target) return &conversion;
    }
  }
  return nullptr;
}

void* Type::Upcast(void* instance, const Type* target) const {
  if (!instance || !target) return nullptr;
  if (target == this) return instance;
  for (const auto& [parent, upcast] : upcasts_) {
    // The pointer is converted at every level because a base part may lie at another address
    // inside the object, as with a second base class. Null means that `target` is not among the
    // bases.
    if (void* result = parent->Upcast(upcast(instance), target)) return result;
  }
  return nullptr;
}

}  // namespace Engine
