#include "framework/core/widgets/time_counter.h"

#include "engine/reflect/type_builder.h"

using namespace Engine;

void TimeCounter::Describe(TypeBuilder<TimeCounter>& type) {
  type.Base<Component>().Constructor<>();
}
