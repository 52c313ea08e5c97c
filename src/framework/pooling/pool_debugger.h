#pragma once
// Marks the hidden root that holds every template's pool, so that it can be found in a scene dump.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora {

class PoolDebugger : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<PoolDebugger>& type);
};

}  // namespace Lumora
