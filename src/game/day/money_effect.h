#pragma once
// The pooled "+{0}$" label that grows, rises and fades over the map where money was earned, then
// goes back to its pool.

#include <string>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class TextMesh;
}

namespace Mirou {

class MoneyEffect : public Engine::Component {
 public:
  static inline const std::string Pool = "MapItem";
  static inline const std::string Template = "MoneyEffect";

  Engine::Ref<Engine::TextMesh> _profitTxt;
  float _duration = 0.5f;

  void SetProfitText(int profit, Engine::Vector3 position);

  static void Describe(Engine::TypeBuilder<MoneyEffect>& type);
};

}  // namespace Mirou
