/*
 * Raises the events of conditions, reads their optional text, and registers conditions and rewards
 * with reflection. A change of a condition goes out twice, so that listeners who know only the
 * generic value asset hear of it too. Meeting the condition is a separate call: neither raise
 * triggers the other.
 */
#include "framework/core/data/goals.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace Lumora::Composition {

// Without a text asset the result is none, while an asset with empty text gives an empty string,
// so callers can tell the two apart.
std::optional<std::string> AConditionCSO::GetConditionText() const {
  if (StringCSO* text = conditionText.Get()) return text->Value();
  return std::nullopt;
}

void AConditionCSO::InvokeConditionChanged() {
  if (!OnConditionChanged.Empty()) OnConditionChanged.Invoke(this);
  InvokeValueChanged();
}

void AConditionCSO::InvokeConditionMeet() {
  if (!OnConditionMeet.Empty()) OnConditionMeet.Invoke();
}

// SetRewardQuantity, offered to content here, stores the number without raising the value event.
void ARewardCSO::Describe(Engine::TypeBuilder<ARewardCSO>& type) {
  type.Base<IntCSO>()
      .Constructor<>()
      .Field("_icon", &ARewardCSO::_icon)
      .Field("_number", &ARewardCSO::_number)
      .Property("Icon", &ARewardCSO::Icon)
      .Method("SetRewardQuantity", &ARewardCSO::SetRewardQuantity)
      .Method("ClaimReward", &ARewardCSO::ClaimReward);
}

void VariableCoinRewardCSO::Describe(Engine::TypeBuilder<VariableCoinRewardCSO>& type) {
  type.Base<ARewardCSO>().Constructor<>();
}

void AConditionCSO::Describe(Engine::TypeBuilder<AConditionCSO>& type) {
  type.Abstract()
      .Base<BoolCSO>()
      .Field("conditionText", &AConditionCSO::conditionText)
      .Event("OnConditionChanged", &AConditionCSO::OnConditionChanged)
      .Event("OnConditionMeet", &AConditionCSO::OnConditionMeet)
      .Property("Meets", &AConditionCSO::Meets)
      .Method("SetupCondition", &AConditionCSO::SetupCondition);
}

void ConditionGroupCSO::Describe(Engine::TypeBuilder<ConditionGroupCSO>& type) {
  type.Base<AConditionCSO>().Constructor<>();
}

}  // namespace Lumora::Composition
