#pragma once
// The framework's doorway to run-time type information: member lists selected by flags, with
// the private members of base classes when asked, cached per query; look-ups by name and along
// a path of names; reading and writing any kind of member; and a few type questions.

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace Engine {
class PersistentCallList;
}

namespace Lumora::ReflectionUtils {

using MemberList = std::vector<const Engine::Member*>;

// Instance, public and non-public; and every bit.
inline constexpr int CommonFlags = 52;
inline constexpr int AllFlags = -1;

// With includeParentPrivate the walk starts at the most distant ancestor below the root object
// type and adds each level's own declarations, so base classes' private members appear; the
// root object type's members never do.
MemberList GetAllFields(const Engine::Type* type, int flags, bool includeParentPrivate);
MemberList GetAllProperties(const Engine::Type* type, int flags, bool includeParentPrivate);
MemberList GetAllMethods(const Engine::Type* type, int flags, bool includeParentPrivate);
MemberList GetAllEvents(const Engine::Type* type, int flags, bool includeParentPrivate);
MemberList GetAllMembers(const Engine::Type* type, int flags, bool includeParentPrivate);
MemberList GetMembers(const Engine::Type* type, const std::string& name, int flags,
                      bool includeParentPrivate);
// Methods, properties and fields only.
MemberList GetAllMPFs(const Engine::Type* type, int flags, bool includeParentPrivate);

// Shared lists, computed once per key: treat them as read-only.
const MemberList& GetAllFields_Cached(const Engine::Type* type, int flags,
                                      bool includeParentPrivate);
const MemberList& GetAllProperties_Cached(const Engine::Type* type, int flags,
                                          bool includeParentPrivate);
const MemberList& GetAllMethods_Cached(const Engine::Type* type, int flags,
                                       bool includeParentPrivate);
const MemberList& GetAllEvents_Cached(const Engine::Type* type, int flags,
                                      bool includeParentPrivate);
const MemberList& GetAllMembers_Cached(const Engine::Type* type, int flags,
                                       bool includeParentPrivate);
const MemberList& GetMembers_Cached(const Engine::Type* type, const std::string& name, int flags,
                                    bool includeParentPrivate);

// One entry per step; a step that finds nothing gives null for itself and every later step.
// Null path gives nullopt.
std::optional<MemberList> GetDeepMemberInfos(const Engine::Type* type,
                                             const std::vector<std::string>* path, int flags,
                                             bool includeParentPrivate);

const Engine::Type* GetMemberInfoReturnType(const Engine::Member* member);
// The type a write would take: a method's first parameter, a field's or property's type.
const Engine::Type* GetFirstSetParamType(const Engine::Member* member);
bool CanMemberInfoSetWithType(const Engine::Member* member, const Engine::Type* type);

// Methods are invoked with the arguments; static members ignore the target. Null for a null
// member, a property that cannot be read, or any other kind.
Engine::Value GetMemberInfoValue(const Engine::Member* member, const Engine::Value& target,
                                 std::span<const Engine::Value> arguments = {});
// Methods get the value as their one argument; a read-only property is left alone.
void SetMemberInfoValue(const Engine::Member* member, const Engine::Value& target,
                        const Engine::Value& value);

bool IsPropertyNiceToRead(const Engine::Member* property);
// Along the base chain: the type itself or one of its interfaces is made from genericType.
bool IsAssignableToGenericType(const Engine::Type* givenType, const Engine::Type* genericType);
const Engine::Type* GetTypeWithGenericArgs(const Engine::Type* type);
bool HasImplicitConversion(const Engine::Type* baseType, const Engine::Type* targetType);

// "<A,B> - R": the parameter types, then the return type unless void.
std::string GetParamsAndReturnString(std::span<const Engine::Type* const> parameters,
                                     const Engine::Type* returnType, bool fullName);
std::string GetParamsAndReturnString(const Engine::Member* method, bool fullName);
// The generic arguments along the type's chain; a function type's last one is its return type.
std::string GetParamsAndReturnString(const Engine::Type* type, bool fullName);
// A boxed function object, or a boxed inspector event: by the value's own type.
std::string GetParamsAndReturnString(const Engine::Value& functionOrEvent, bool fullName);

}  // namespace Lumora::ReflectionUtils
