#pragma once
// The game scene's named pools (customers, map items, floating messages, drink toppings), made
// from the templates that the scene lists when the scene starts and removed with it.

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Mirou {

struct GamePool {
  std::string name;
  // Spawns name the template by this key.
  Engine::OrderedDictionary<std::string, Engine::Ref<Engine::Template>> templates;
  // New instances are made under this parent (a canvas for interface items); none: the pool.
  Engine::Ref<Engine::Transform> parent;

  static void Describe(Engine::TypeBuilder<GamePool>& type);
};

class GamePools : public Engine::Component {
 public:
  std::vector<GamePool> pools;

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<GamePools>& type);

 private:
  std::vector<std::string> _made;
};

}  // namespace Mirou
