/*
 * Answers member queries by building a small query function and handing it to Walk, which runs it
 * once or once per level of the base chain. The cached variants pass through Cached, which keeps
 * each result under its type, flags, parent option and name until the type registry changes
 * generation. The path look-up builds on the cached name query and follows each member's value
 * type to the next step. The remaining functions read, write or describe single members and types,
 * and mostly answer null input with an empty result.
 */
#include "framework/core/reflection/reflection_utils.h"

#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/base/object.h"
#include "engine/reflect/type_of.h"
#include "framework/util/array_extensions.h"

namespace Lumora::ReflectionUtils {
namespace {

using Engine::Member;
using Engine::MemberKind;
using Engine::Type;
using Query = std::function<MemberList(const Type* type, int flags)>;

bool IsRoot(const Type* type) { return type == &Engine::TypeOf<Engine::Object>(); }

// Without includeParentPrivate the query runs once and the flags alone decide what is inherited.
// With it, the recursion reaches the farthest ancestor first and appends on the way back: for C
// derived from B, the list holds B's members, then C's. A name declared at both levels therefore
// appears twice, base first.
MemberList Walk(const Type* type, int flags, bool includeParentPrivate, const Query& q) {
  if (!includeParentPrivate) return type ? q(type, flags) : MemberList{};
  if (!type || IsRoot(type)) return {};
  MemberList list = Walk(type->Base(), flags, true, q);
  // DeclaredOnly keeps each level to its own members; without it, inherited ones would be added
  // again at every level below.
  MemberList own = q(type, flags | Engine::DeclaredOnly);
  list.insert(list.end(), own.begin(), own.end());
  return list;
}

Query OfKind(MemberKind kind) {
  return [kind](const Type* t, int flags) { return t->GetMembers(kind, flags); };
}
MemberList AllOf(const Type* t, int flags) { return t->GetMembers(flags); }
// Matches the exact name, case included, and keeps all members that share it, such as overloads.
Query Named(const std::string& name) {
  return [name](const Type* t, int flags) {
    MemberList all = t->GetMembers(flags);
    std::erase_if(all, [&](const Member* m) { return m->Name() != name; });
    return all;
  };
}

// Keys compare by value. The caches only grow; they start afresh when the registry is reset,
// as its Type pointers are then gone.
struct Key {
  const Type* type;
  int flags;
  bool includeParentPrivate;
  std::string name;
  bool operator==(const Key&) const = default;
};
// Uses the same four parts as the equality, so equal keys hash alike; a new field in Key belongs
// in both. Multiplying by 31 makes the position of each part count: part hashes 2 and 52 give 2 *
// 31 + 52 = 114, while the reverse order gives 1614.
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.type);
    h = h * 31 + std::hash<int>()(k.flags);
    h = h * 31 + (k.includeParentPrivate ? 1 : 0);
    return h * 31 + std::hash<std::string>()(k.name);
  }
};
using Cache = std::unordered_map<Key, MemberList, KeyHash>;

// One map per kind of query, because Key does not record the kind: in a shared map, a field query
// and a method query with the same type and flags would return each other's list.
struct Caches {
  std::uint32_t generation = 0;
  Cache CachedEventInfos, CachedFieldInfos, CachedPropInfos, CachedMethodInfos, CachedMemberInfos,
      CachedMemberInfosWithName;
};

// Takes a pointer to member rather than a map, so that the generation is checked before any map is
// touched. A new generation drops all six maps together, which ends the life of every list
// reference handed out earlier; callers must not keep one across a registry reset.
Cache& CacheOf(Cache Caches::*which) {
  static Caches caches;
  std::uint32_t generation = Engine::TypeRegistry::Instance().Generation();
  if (caches.generation != generation) {
    caches = Caches();
    caches.generation = generation;
  }
  return caches.*which;
}

// Empty results are stored too, so a failed look-up is also walked only once. The returned
// reference survives later insertions, since an unordered_map does not move its elements when it
// rehashes.
const MemberList& Cached(Cache Caches::*which, Key key, const Query& q) {
  Cache& cache = CacheOf(which);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // The key is still needed here, so it is moved only in the insertion that follows.
  MemberList list = Walk(key.type, key.flags, key.includeParentPrivate, q);
  return cache.insert_or_assign(std::move(key), std::move(list)).first->second;
}

std::string TypeName(const Type* t, bool fullName) { return fullName ? t->FullName() : t->Name(); }

}  // namespace

MemberList GetAllFields(const Type* type, int flags, bool includeParentPrivate) {
  return Walk(type, flags, includeParentPrivate, OfKind(MemberKind::Field));
}
MemberList GetAllProperties(const Type* type, int flags, bool includeParentPrivate) {
  return Walk(type, flags, includeParentPrivate, OfKind(MemberKind::Property));
}
MemberList GetAllMethods(const Type* type, int flags, bool includeParentPrivate) {
  return Walk(type, flags, includeParentPrivate, OfKind(MemberKind::Method));
}
MemberList GetAllEvents(const Type* type, int flags, bool includeParentPrivate) {
  return Walk(type, flags, includeParentPrivate, OfKind(MemberKind::Event));
}
MemberList GetAllMembers(const Type* type, int flags, bool includeParentPrivate) {
  return Walk(type, flags, includeParentPrivate, &AllOf);
}
MemberList GetMembers(const Type* type, const std::string& name, int flags,
                      bool includeParentPrivate) {
  return Walk(type, flags, includeParentPrivate, Named(name));
}

// Builds a fresh list on each call, which the caller may change freely. The filter keeps the order
// that the walk produced.
MemberList GetAllMPFs(const Type* type, int flags, bool includeParentPrivate) {
  MemberList list = GetAllMembers(type, flags, includeParentPrivate);
  std::erase_if(list, [](const Member* m) {
    return !m || (m->Kind() != MemberKind::Method && m->Kind() != MemberKind::Property &&
                  m->Kind() != MemberKind::Field);
  });
  return list;
}

const MemberList& GetAllFields_Cached(const Type* type, int flags, bool includeParentPrivate) {
  return Cached(&Caches::CachedFieldInfos, {type, flags, includeParentPrivate, ""},
                OfKind(MemberKind::Field));
}
const MemberList& GetAllProperties_Cached(const Type* type, int flags, bool includeParentPrivate) {
  return Cached(&Caches::CachedPropInfos, {type, flags, includeParentPrivate, ""},
                OfKind(MemberKind::Property));
}
const MemberList& GetAllMethods_Cached(const Type* type, int flags, bool includeParentPrivate) {
  return Cached(&Caches::CachedMethodInfos, {type, flags, includeParentPrivate, ""},
                OfKind(MemberKind::Method));
}
const MemberList& GetAllEvents_Cached(const Type* type, int flags, bool includeParentPrivate) {
  return Cached(&Caches::CachedEventInfos, {type, flags, includeParentPrivate, ""},
                OfKind(MemberKind::Event));
}
const MemberList& GetAllMembers_Cached(const Type* type, int flags, bool includeParentPrivate) {
  return Cached(&Caches::CachedMemberInfos, {type, flags, includeParentPrivate, ""}, &AllOf);
}
const MemberList& GetMembers_Cached(const Type* type, const std::string& name, int flags,
                                    bool includeParentPrivate) {
  return Cached(&Caches::CachedMemberInfosWithName, {type, flags, includeParentPrivate, name},
                Named(name));
}

// Resolves each name against the value type of the member before it. For the path a, b, c where b
// is not found, the result is a, null, null, so it has as many entries as the path. An empty path
// gives an empty list, not nullopt.
std::optional<MemberList> GetDeepMemberInfos(const Type* type, const std::vector<std::string>* path,
                                             int flags, bool includeParentPrivate) {
  if (!path) return std::nullopt;
  MemberList result;
  const Type* current = type;
  for (const std::string& name : *path) {
    if (!current) {
      result.push_back(nullptr);
      continue;
    }
    const MemberList& found = GetMembers_Cached(current, name, flags, includeParentPrivate);
    // Takes the first match. When includeParentPrivate lists a name at several levels, that is the
    // one nearest the root.
    const Member* member = ArrayExtensions::TryGet(found, 0, nullptr);
    result.push_back(member);
    // A null member gives a null type, which makes the remaining steps null as well.
    current = GetMemberInfoReturnType(member);
  }
  return result;
}

const Type* GetMemberInfoReturnType(const Member* member) {
  if (!member) return nullptr;
  switch (member->Kind()) {
    case MemberKind::Method:
    case MemberKind::Field:
    case MemberKind::Property:
    case MemberKind::Event:
      return member->ValueType();
    default:
      return nullptr;
  }
}

// Null means that there is nothing to write to: a method without parameters, an event or a null
// member.
const Type* GetFirstSetParamType(const Member* member) {
  if (!member) return nullptr;
  switch (member->Kind()) {
    case MemberKind::Method: {
      std::span<const Engine::Parameter> params = member->Parameters();
      return params.empty() ? nullptr : params.front().type;
    }
    case MemberKind::Field:
    case MemberKind::Property:
      return member->ValueType();
    default:
      return nullptr;
  }
}

// The test runs from the member's side: a member of a base type accepts a derived type, but not
// the other way round.
bool CanMemberInfoSetWithType(const Member* member, const Type* type) {
  const Type* param = GetFirstSetParamType(member);
  return param && param->IsAssignableFrom(type);
}

Engine::Value GetMemberInfoValue(const Member* member, const Engine::Value& target,
                                 std::span<const Engine::Value> arguments) {
  if (!member) return {};
  const Engine::Value& on = member->IsStatic() ? Engine::Value() : target;
  switch (member->Kind()) {
    case MemberKind::Method:
      return member->Invoke(member->IsStatic() ? Engine::Value() : target, arguments);
    case MemberKind::Field:
      return member->Get(on);
    case MemberKind::Property:
      return member->CanRead() ? member->Get(target) : Engine::Value();
    default:
      return {};
  }
}

void SetMemberInfoValue(const Member* member, const Engine::Value& target,
                        const Engine::Value& value) {
  if (!member) return;
  // Needs to be a named object. With a temporary in the conditional below, the result would be a
  // copy of the target instead of a reference to it, and the write would go through that copy.
  const Engine::Value none;
  const Engine::Value& on = member->IsStatic() ? none : target;
  switch (member->Kind()) {
    case MemberKind::Method: {
      const Engine::Value args[] = {value};
      member->Invoke(on, std::span<const Engine::Value>(args));
      break;
    }
    case MemberKind::Field:
      member->Set(on, value);
      break;
    case MemberKind::Property:
      if (member->CanWrite()) member->Set(target, value);
      break;
    default:
      break;
  }
}

// Indexed properties are left out because reading them takes index arguments, which
// GetMemberInfoValue does not pass for properties.
bool IsPropertyNiceToRead(const Member* property) {
  return property && property->IndexParameters().empty() && !property->IsObsolete();
}

// Compares generic definitions by pointer, so genericType must be the open definition: a class
// derived from List<int> matches List<>, but asking for List<int> itself finds nothing.
bool IsAssignableToGenericType(const Type* givenType, const Type* genericType) {
  for (const Type* t = givenType; t; t = t->Base()) {
    for (const Type* i : t->Interfaces())
      if (i->IsGeneric() && i->GenericDefinition() == genericType) return true;
    if (t->IsGeneric() && t->GenericDefinition() == genericType) return true;
  }
  return false;
}

// The nearest type wins, starting with the type itself, so a plain class derived from List<int>
// yields List<int>.
const Type* GetTypeWithGenericArgs(const Type* type) {
  for (const Type* t = type; t; t = t->Base())
    if (!t->GenericArguments().empty()) return t;
  return nullptr;
}

// Either of the two types may declare the conversion, so both are searched. Only an exact pair
// counts: base types are not tried, and equal types give false unless such a conversion is
// declared.
bool HasImplicitConversion(const Type* baseType, const Type* targetType) {
  for (const Type* side : {baseType, targetType}) {
    if (!side) continue;
    for (const Type::Conversion& c : side->Conversions())
      if (c.from == baseType && c.to == targetType) return true;
  }
  return false;
}

// Parameters int and string with a bool return give "<int,string> - bool", and with a void return
// "<int,string>". Without parameters the text begins with the separator, " - bool"; with neither
// part it is empty.
std::string GetParamsAndReturnString(std::span<const Type* const> parameters,
                                     const Type* returnType, bool fullName) {
  std::string text;
  if (!parameters.empty()) {
    text = "<";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (i) text += ",";
      text += TypeName(parameters[i], fullName);
    }
    text += ">";
  }
  if (returnType && returnType->Kind() != Engine::TypeKind::Void)
    text += " - " + TypeName(returnType, fullName);
  return text;
}

std::string GetParamsAndReturnString(const Member* method, bool fullName) {
  if (!method) return "";
  std::vector<const Type*> params;
  for (const Engine::Parameter& p : method->Parameters()) params.push_back(p.type);
  return GetParamsAndReturnString(params, method->ValueType(), fullName);
}

// A function type with the arguments int and bool reads "<int> - bool", and one with bool alone
// reads " - bool". Any other generic type lists all its arguments and no return type.
std::string GetParamsAndReturnString(const Type* type, bool fullName) {
  const Type* generic = GetTypeWithGenericArgs(type);
  if (!generic) return "";
  std::span<const Type* const> args = generic->GenericArguments();
  if (generic->Kind() == Engine::TypeKind::Function && !args.empty())
    return GetParamsAndReturnString(args.first(args.size() - 1), args.back(), fullName);
  return GetParamsAndReturnString(args, nullptr, fullName);
}

std::string GetParamsAndReturnString(const Engine::Value& functionOrEvent, bool fullName) {
  return functionOrEvent ? GetParamsAndReturnString(functionOrEvent.GetType(), fullName) : "";
}

}  // namespace Lumora::ReflectionUtils
