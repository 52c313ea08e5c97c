/*
 * Folds the numbers of a group's children into one value and sends it out in four numeric types. A
 * change enters through InvokeChanged, which lets the base grouper announce it first, then reads
 * GroupValue once and passes the result to the typed events. The fold works in double, and
 * narrowing happens just at the events. The Describe functions register the types and their
 * content fields with the engine's reflection.
 */
#include "framework/components/grouping/number_grouper.h"

#include <cmath>
#include <limits>

#include "engine/reflect/type_builder.h"

namespace Lumora {

namespace {
// The value truncated toward zero when that fits Int, else 0: beyond the type (NaN and the
// infinities included) any number would do, so the one that is no undefined cast is given.
template <class Int>
Int WholeOrZero(double value) {
  const double t = std::trunc(value);
  // Both bounds are powers of two (or their negatives), so double holds them exactly. The largest
  // long long, 2^63 - 1, would round up to 2^63, hence the exclusive upper bound. For example,
  // -2.7 gives -2, and 3000000000.0 survives as long long but gives 0 as a 32-bit int.
  const double lo = static_cast<double>(std::numeric_limits<Int>::min());
  const double hi = std::ldexp(1.0, std::numeric_limits<Int>::digits);  // one past the max
  return t >= lo && t < hi ? static_cast<Int>(t) : 0;
}
}  // namespace

double NumberGrouper::GroupValue() const {
  // The seed is the result for a group without aggregable children. With Product, seed 1 and
  // children 2 and 3 give 6, while the default seed 0 keeps a product of finite values at 0.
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
  // Placed after the base call, so the switch silences just the value events and not the grouper's
  // own change.
  if (!numberConfig.triggerValueEvents) return;
  const double value = GroupValue();
  numberConfig.onValueChanged_Double.Invoke(value);
  numberConfig.onValueChanged_Float.Invoke(static_cast<float>(value));
  numberConfig.onValueChanged_Long.Invoke(WholeOrZero<long long>(value));
  numberConfig.onValueChanged_Int.Invoke(WholeOrZero<int>(value));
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
