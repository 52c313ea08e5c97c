/*
 * Gathers the type registration of the engine, the framework, the plugins and the game into a
 * single call. RegisterAllTypes holds no state of its own: it calls each module's function in
 * turn, from the lowest layer to the highest. The order of the calls is therefore the part to
 * preserve, and a new module belongs after those whose types it names.
 */
#include "app/runtime/register_types.h"

#include "app/runtime/static_types.h"
#include "engine/animation/clip_json.h"
#include "engine/animation/register_types.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/scene/scene_types.h"
#include "engine/tween/register_types.h"
#include "engine/ui/ui_types.h"
#include "framework/components/register_types.h"
#include "framework/core/runtime/register_types.h"
#include "framework/data/register_types.h"
#include "framework/graphics/register_types.h"
#include "framework/movement/register_types.h"
#include "framework/pooling/register_types.h"
#include "framework/tools/register_types.h"
#include "framework/util/register_types.h"
#include "game/data/register_types.h"
#include "game/types/day_types.h"
#include "game/types/screen_types.h"
#include "plugins/register_types.h"
#include "sdk/register_types.h"
#include "showcase/register_types.h"

namespace Mirou::Runtime {

void RegisterAllTypes() {
  // Engine modules in layer order; later layers may name the types of earlier ones.
  Engine::SceneTypes::RegisterTypes();
  Engine::Tweens::RegisterTypes();
  Engine::PhysicsTypes::RegisterTypes();
  Engine::AudioTypes::RegisterTypes();
  Engine::Ui::RegisterTypes();
  Engine::Animation::RegisterTypes();
  Engine::Graphics::RegisterTypes();
  // Differs from its neighbours in adding a loader, not types; it runs once all the engine modules
  // above are registered.
  Engine::Animation::AddClipLoader();
  // The framework begins here, with the engine's types already in place.
  Lumora::Util::RegisterTypes();
  Lumora::Tools::RegisterTypes();
  Lumora::CoreTypes::RegisterTypes();
  Lumora::Data::RegisterTypes();
  Lumora::Components::RegisterTypes();
  Lumora::PoolingTypes::RegisterTypes();
  Lumora::MovementTypes::RegisterTypes();
  Lumora::Graphics::RegisterTypes();
  Korvo::RegisterTypes();
  Tarnel::PluginTypes::RegisterTypes();
  // The game's own types follow the engine, framework and plugin calls, so they may name types
  // from any of them.
  Mirou::GameData::RegisterTypes();
  Mirou::DayTypes::RegisterTypes();
  Mirou::ScreenTypes::RegisterTypes();
  // The demonstration scenes in the build list need their components too.
  Mirou::Showcase::RegisterTypes();
  // Runs last, when every module above has registered.
  RegisterStaticTypes();
}

}  // namespace Mirou::Runtime
