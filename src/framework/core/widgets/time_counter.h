#pragma once
// A scene component with no behaviour, kept for scenes that carry it.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

class TimeCounter : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<TimeCounter>& type);
};
