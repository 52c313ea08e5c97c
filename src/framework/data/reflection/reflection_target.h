#pragma once
// Names a member of an object by text, so that content can read or write it without code made
// for the pair: a start object and a path of member names walked from object to object, resolved
// once while the game runs; and the one-member form that reads and writes a member directly.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "framework/core/reflection/reflection_utils.h"

namespace Lumora::DataArchitecture {

class ReflectionTarget {
 public:
  // Instance members, public and non-public; and every filter bit.
  static constexpr int Flags = 52;
  static constexpr int AllFlags = -1;

  // The members that a path resolves to from a start type.
  class ReflectedInfo {
   public:
    ReflectedInfo(const Engine::Type* type, const std::vector<std::string>* path,
                  bool includeParentPrivate, bool allFlags);

    const Engine::Type* baseType = nullptr;
    // One entry per step, null where a step found nothing; absent for an absent path.
    std::optional<ReflectionUtils::MemberList> memberInfos;
    bool isValid = false;

    bool IsValid() const { return isValid; }
    std::vector<std::string> Path() const;
    const Engine::Member* LastMemberInfo() const;

    // The object that owns the last member: every step but the last read in turn.
    Engine::Value GetFinalTarget(const Engine::Value& target) const;
    Engine::Value GetValue(const Engine::Value& src) const;
    // Writes the value unconverted; values met on the way are only read, so a write through a
    // struct lands in a copy.
    void SetValue(const Engine::Value& dst, const Engine::Value& value) const;
    const Engine::Type* GetValueType() const;
  };

  Engine::Ref<Engine::Object> target;
  // Also search the private members that base types declare.
  bool includeParentPrivate = false;
  // Filter with every bit: static members too, but each type offers only its own declarations.
  bool allFlags = false;
  std::vector<std::string> path;

  Engine::Value Value() const;
  void SetValue(const Engine::Value& value) const;
  const Engine::Type* ValueType() const;
  const Engine::Member* TargetInfo() const;
  Engine::Value FinalTarget() const;

  // Keeps the resolved chain (while the game runs) until LiquifyReflected drops it.
  void SolidifyReflected() const;
  void LiquifyReflected() const { _solidified.reset(); }
  // The chain in use: the kept one while the game runs; a fresh one at every access otherwise,
  // so that edits to the target or path show at once.
  std::shared_ptr<const ReflectedInfo> Reflected() const;

  static void Describe(Engine::TypeBuilder<ReflectionTarget>& type);

 private:
  std::shared_ptr<const ReflectedInfo> ProcessNewInfo() const;
  Engine::Value TargetValue() const;

  mutable std::shared_ptr<const ReflectedInfo> _solidified;
};

// One member of one object, by name.
class SingleReflectionTarget {
 public:
  static constexpr int ReflectionFlags = 52;

  Engine::Ref<Engine::Object> obj;
  std::string path;

  // Found with parent privates included; kept once found while the game runs.
  const Engine::Member* MemberInfo() const;
  // Log an error and give null (or write nothing) without an object or a member.
  Engine::Value GetValue() const;
  void SetValue(const Engine::Value& val) const;

  static void Describe(Engine::TypeBuilder<SingleReflectionTarget>& type);

 private:
  bool Check() const;
  mutable const Engine::Member* memberInfo = nullptr;
};

// How the editor draws a reflection target field; nothing reads it at run time.
struct ReflectionTargetMetaAttribute {
  bool fullInfos = false;
  bool singleLine = false;
  float singleLineLabelWidth = -1;
  static void Describe(Engine::TypeBuilder<ReflectionTargetMetaAttribute>& type);
};

}  // namespace Lumora::DataArchitecture
