#include "framework/components/register_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/components/grouping/number_grouper.h"
#include "framework/components/mechanics/bool3.h"
#include "framework/components/triggers/simple_triggers.h"
#include "framework/components/triggers/value_trigger.h"

namespace Lumora::Components {

void RegisterTypes() {
  Engine::Register<Bool3>();
  Engine::TypeBuilder<NumberGrouper::Aggregation>()
      .Name("Lumora.NumberGrouper.Aggregation")
      .Entry("Sum", NumberGrouper::Aggregation::Sum)
      .Entry("Product", NumberGrouper::Aggregation::Product);
  Engine::Register<NumberGroupee>();
  Engine::Register<NumberGrouper>();
  Engine::Register<BoolTrigger>();
  Engine::Register<IntTrigger>();
  Engine::Register<FloatTrigger>();
  Engine::Register<StringTrigger>();
  Engine::Register<NumberCompareTrigger>();
  Engine::Register<SimpleTrigger>();
  Engine::Register<SimpleBoolTrigger>();
  Engine::Register<SingleTrigger>();
}

}  // namespace Lumora::Components
