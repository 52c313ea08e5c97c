#include "framework/components/mechanics/bool3.h"

#include "engine/reflect/type_builder.h"

namespace {
// In content a Bool3 is written true, false, or a number (0 none); a missing one is none.
Bool3 FromBool(const bool& value) { return Bool3(value); }
Bool3 FromInt(const int& value) { return Bool3(value); }
}  // namespace

void Bool3::Describe(Engine::TypeBuilder<Bool3>& type) {
  type.Name("Bool3")
      .Constructor<>()
      .Field("state", &Bool3::state)
      .Private()
      .Property("IsNone", &Bool3::IsNone)
      .Property("IsTrue", &Bool3::IsTrue)
      .Property("IsFalse", &Bool3::IsFalse)
      .Method("ToString", &Bool3::ToString)
      .ConvertFrom<bool>(&FromBool)
      .ConvertFrom<int>(&FromInt);
}
