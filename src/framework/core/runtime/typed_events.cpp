/*
 * Gives the one-value event classes their reflection descriptions, stamped out by a macro because
 * they differ in name alone.
 */
#include "framework/core/runtime/typed_events.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

// Each adds nothing of its own: content reads the inherited call list.
#define LUMORA_DESCRIBE_VALUE_EVENT(NAME)                    \
  void NAME::Describe(Engine::TypeBuilder<NAME>& type) {     \
    type.Base<Engine::PersistentCallList>().Constructor<>(); \
  }

// The list mirrors the classes declared in the header: an event added there needs a line here too,
// or its Describe stays declared without a definition and fails to link where used.
LUMORA_DESCRIBE_VALUE_EVENT(ObjectEvent)
LUMORA_DESCRIBE_VALUE_EVENT(StringEvent)
LUMORA_DESCRIBE_VALUE_EVENT(BoolEvent)
LUMORA_DESCRIBE_VALUE_EVENT(DoubleEvent)
LUMORA_DESCRIBE_VALUE_EVENT(FloatEvent)
LUMORA_DESCRIBE_VALUE_EVENT(LongEvent)
LUMORA_DESCRIBE_VALUE_EVENT(IntEvent)
LUMORA_DESCRIBE_VALUE_EVENT(ColorEvent)
LUMORA_DESCRIBE_VALUE_EVENT(Vector2Event)
LUMORA_DESCRIBE_VALUE_EVENT(Vector3Event)
LUMORA_DESCRIBE_VALUE_EVENT(Vector2IntEvent)
LUMORA_DESCRIBE_VALUE_EVENT(Vector3IntEvent)

#undef LUMORA_DESCRIBE_VALUE_EVENT

}  // namespace Lumora
