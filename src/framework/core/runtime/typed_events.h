#pragma once
// Events wired in content that carry one value each; framework components expose them so that
// a scene file can route a value to any method or setter by name.

#include <string>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/persistent_call.h"

namespace Lumora {

namespace Detail {
template <class A>
class OneValueEvent : public Engine::PersistentCallList {
 public:
  void Invoke(const A& value) const { InvokeWith(value); }
};
}  // namespace Detail

#define LUMORA_VALUE_EVENT(NAME, TYPE)                     \
  class NAME : public Detail::OneValueEvent<TYPE> {        \
   public:                                                 \
    static void Describe(Engine::TypeBuilder<NAME>& type); \
  };

LUMORA_VALUE_EVENT(ObjectEvent, Engine::Object*)
LUMORA_VALUE_EVENT(StringEvent, std::string)
LUMORA_VALUE_EVENT(BoolEvent, bool)
LUMORA_VALUE_EVENT(DoubleEvent, double)
LUMORA_VALUE_EVENT(FloatEvent, float)
LUMORA_VALUE_EVENT(LongEvent, long long)
LUMORA_VALUE_EVENT(IntEvent, int)
LUMORA_VALUE_EVENT(ColorEvent, Engine::Color)
LUMORA_VALUE_EVENT(Vector2Event, Engine::Vector2)
LUMORA_VALUE_EVENT(Vector3Event, Engine::Vector3)
LUMORA_VALUE_EVENT(Vector2IntEvent, Engine::Vector2Int)
LUMORA_VALUE_EVENT(Vector3IntEvent, Engine::Vector3Int)

#undef LUMORA_VALUE_EVENT

}  // namespace Lumora
