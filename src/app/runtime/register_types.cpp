#include "app/runtime/register_types.h"

#include "app/runtime/static_types.h"
#include "engine/scene/scene_types.h"
#include "engine/tween/register_types.h"

namespace Mirou::Runtime {

void RegisterAllTypes() {
  // Engine modules in layer order; later layers may name the types of earlier ones.
  Engine::SceneTypes::RegisterTypes();
  Engine::Tweens::RegisterTypes();
  RegisterStaticTypes();
}

}  // namespace Mirou::Runtime
