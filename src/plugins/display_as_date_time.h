#pragma once
// Marks a number field that the inspector shows as a date-time: a field's description carries
// .Attr(DisplayAsDateTimeAttribute::Name, format). It changes nothing while the game runs.

#include <string>

#include "engine/reflect/type_builder_fwd.h"

namespace Tarnel {

struct DisplayAsDateTimeAttribute {
  static constexpr const char* Name = "DisplayAsDateTime";
  std::string format = "yyyy-MM-dd HH:mm:ss,fff";

  static void Describe(Engine::TypeBuilder<DisplayAsDateTimeAttribute>& type);
};

}  // namespace Tarnel
