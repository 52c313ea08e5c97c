#pragma once
// A scene component with no behaviour, kept for scenes that carry it.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora {

class TimeCounter : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<TimeCounter>& type);
};

}  // namespace Lumora
