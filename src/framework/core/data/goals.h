#pragma once
// Value assets for a game's goals and prizes: a condition, which is never saved, and a reward,
// which carries an icon and a quantity. Hosts supply the subclasses that test or grant them.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/data/value_cso.h"

namespace Engine {
struct Sprite;
}

namespace Lumora::Composition {

class ARewardCSO : public IntCSO {
 public:
  int Value() const override { return _number; }
  const std::shared_ptr<Engine::Sprite>& Icon() const { return _icon; }
  void SetRewardQuantity(int value) { _number = value; }
  virtual void ClaimReward() {}

  static void Describe(Engine::TypeBuilder<ARewardCSO>& type);

 protected:
  std::shared_ptr<Engine::Sprite> _icon;
  int _number = 0;
};

class VariableCoinRewardCSO : public ARewardCSO {
 public:
  void ClaimReward() override {}
  static void Describe(Engine::TypeBuilder<VariableCoinRewardCSO>& type);
};

class AConditionCSO : public BoolCSO {
 public:
  Engine::Ref<StringCSO> conditionText;  // optional
  Engine::Event<AConditionCSO*> OnConditionChanged;
  Engine::Event<> OnConditionMeet;

  bool Value() const final { return Meets(); }
  virtual bool Meets() const { return false; }
  virtual void SetupCondition() {}
  // The text asset's value; none without a text asset.
  virtual std::optional<std::string> GetConditionText() const;

  static void Describe(Engine::TypeBuilder<AConditionCSO>& type);

 protected:
  bool HasPersistentData() const override { return false; }
  virtual void CheckCondition() {}
  // The condition's own event first, then the value's.
  virtual void InvokeConditionChanged();
  virtual void InvokeConditionMeet();
  virtual void PrintCondition() {}
  std::optional<std::string> GetOveriddenConditionText() const { return GetConditionText(); }
};

class ConditionGroupCSO : public AConditionCSO {
 public:
  static void Describe(Engine::TypeBuilder<ConditionGroupCSO>& type);
};

}  // namespace Lumora::Composition
