#pragma once
// Editor aids that hold a reflection target so that a member of an object can be inspected.

#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/data/reflection/reflection_target.h"

namespace Lumora::DataArchitecture {

class ReflectionTargetViewer : public Engine::Component {
 public:
  ReflectionTarget target;
  static void Describe(Engine::TypeBuilder<ReflectionTargetViewer>& type);
};

class ReflectionTargetViewerMulti : public Engine::Component {
 public:
  enum class MemberInfoType : int { Field = 1, Property = 2, ArrayElements = 4 };

  MemberInfoType types = MemberInfoType(7);
  int flags = 52;
  ReflectionTarget target;
  // Comma-separated element indexes.
  std::string arrayIndexes;

  // Points the target at the first other component of the object, the transform last.
  void OnReset() override;
  // The pieces of arrayIndexes that read as integers, in order.
  std::vector<int> GetArrayIndexes() const;

  static void Describe(Engine::TypeBuilder<ReflectionTargetViewerMulti>& type);
};

}  // namespace Lumora::DataArchitecture
