#pragma once
// Keeps its object only in development builds (mirou --dev): the way to the SDK's test scene is
// no part of the game that players get.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Korvo {

class DevelopmentOnly : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<DevelopmentOnly>& type);
};

}  // namespace Korvo

namespace Korvo {

// Runs the SDK start-up when its scene starts, unless the SDK has started already: the test
// scene's stand-in for the game scene's own start-up.
class SdkStartUp : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<SdkStartUp>& type);
};

}  // namespace Korvo
