#include "game/day/game_pools.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Mirou {

void GamePools::OnCreate() {
  for (const GamePool& pool : pools) {
    if (Engine::Pools::Has(pool.name)) {
      Engine::Log::Error("A pool named " + pool.name + " is there already", this);
      continue;
    }
    auto templates = pool.templates;
    Engine::Ref<Engine::Transform> parent = pool.parent;
    std::string poolName = pool.name;
    Engine::Pool& made = Engine::Pools::Create(
        pool.name,
        [templates, parent, poolName](const std::string& name) -> Engine::SceneObject& {
          const Engine::Ref<Engine::Template>* found = templates.Find(name);
          if (!found || !*found)
            throw std::invalid_argument("no template " + name + " in the pool " + poolName);
          return Engine::Instantiate(**found, parent.Get());
        },
        // A spawn may name its template by object too: a clone of that object.
        [parent](const Engine::SceneObject& templateObject) -> Engine::SceneObject& {
          return Engine::Instantiate(templateObject, parent.Get());
        });
    // A spawn that names no parent, as every floating message is, lands under the pool's
    // parent: at a root of the scene an interface item lies on no canvas and never shows.
    made.SetDefaultParent(parent.Get());
    _made.push_back(pool.name);
  }
}

void GamePools::OnDestroy() {
  // At once rather than at the frame's end: a scene load replaces this scene within the frame,
  // and the next scene's pools take the same names.
  for (const std::string& name : _made)
    if (Engine::Pool* pool = Engine::Pools::TryGet(name)) Engine::DestroyImmediate(&pool->Owner());
  _made.clear();
}

void GamePool::Describe(Engine::TypeBuilder<GamePool>& type) {
  type.Constructor<>()
      .Field("name", &GamePool::name)
      .Field("templates", &GamePool::templates)
      .Field("parent", &GamePool::parent);
}

void GamePools::Describe(Engine::TypeBuilder<GamePools>& type) {
  type.Base<Component>().Constructor<>().Field("pools", &GamePools::pools);
}

}  // namespace Mirou
