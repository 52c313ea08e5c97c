/*
 * Describes TimeCounter to the reflection system by name, base and constructor alone.
 */
#include "framework/core/widgets/time_counter.h"

#include "engine/reflect/type_builder.h"

using namespace Engine;

namespace Lumora {

void TimeCounter::Describe(TypeBuilder<TimeCounter>& type) {
  type.Name("TimeCounter").Base<Component>().Constructor<>();
}

}  // namespace Lumora
