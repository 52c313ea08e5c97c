#include "framework/components/grouping/number_grouper.h"

#include <cmath>

#include "engine/reflect/type_builder.h"

namespace Lumora {

double NumberGrouper::GroupValue() const {
  double value = numberConfig.seedValue;
  for (NumberGroupee* child : AggregableChildren()) {
    if (numberConfig.aggregation == Aggregation::Sum)
      value += child->Value();
    else if (numberConfig.aggregation == Aggregation::Product)
      value *= child->Value();
  }
  return value;
}

void NumberGrouper::InvokeChanged() {
  AGrouper::InvokeChanged();
  if (!numberConfig.triggerValueEvents) return;
  const double value = GroupValue();
  // Beyond the range of an integer type the integer events get whatever the cast gives.
  const double whole = std::isfinite(value) ? std::trunc(value) : 0.0;
  numberConfig.onValueChanged_Double.Invoke(value);
  numberConfig.onValueChanged_Float.Invoke(static_cast<float>(value));
  numberConfig.onValueChanged_Long.Invoke(std::fabs(whole) < 9.2e18 ? static_cast<long long>(whole)
                                                                    : 0LL);
  numberConfig.onValueChanged_Int.Invoke(std::fabs(whole) < 2.1e9 ? static_cast<int>(whole) : 0);
}

void NumberGroupee::Describe(Engine::TypeBuilder<NumberGroupee>& type) {
  type.Name("Lumora.NumberGroupee")
      .Base<AGroupeeBase>()
      .Constructor<>()
      .Field("value", &NumberGroupee::value)
      .Private()
      .Property("Value", &NumberGroupee::Value)
      .Method("SetValue", &NumberGroupee::SetValue);
}

void NumberGrouper::ConfigNumber::Describe(Engine::TypeBuilder<ConfigNumber>& type) {
  type.Name("Lumora.NumberGrouper.ConfigNumber")
      .Constructor<>()
      .Field("aggregation", &ConfigNumber::aggregation)
      .Field("seedValue", &ConfigNumber::seedValue)
      .Field("triggerValueEvents", &ConfigNumber::triggerValueEvents)
      .Field("onValueChanged_Double", &ConfigNumber::onValueChanged_Double)
      .Field("onValueChanged_Float", &ConfigNumber::onValueChanged_Float)
      .Field("onValueChanged_Long", &ConfigNumber::onValueChanged_Long)
      .Field("onValueChanged_Int", &ConfigNumber::onValueChanged_Int);
}

void NumberGrouper::Describe(Engine::TypeBuilder<NumberGrouper>& type) {
  type.Name("Lumora.NumberGrouper")
      .Base<AGrouperBase>()
      .Constructor<>()
      .Field("numberConfig", &NumberGrouper::numberConfig)
      .Private()
      .Property("NumberConfig", &NumberGrouper::NumberConfig)
      .Property("GroupValue", &NumberGrouper::GroupValue);
}

}  // namespace Lumora
