#pragma once
// Asks for an app-open ad whenever the app comes back from the background, and for one first
// app-open ad while the splash scene is up.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Korvo {

class KorvoAppOpenManager : public Engine::Component {
 public:
  static KorvoAppOpenManager* INSTANCE();
  static bool needShowAppOpenFirst;

  // Called when an app-open ad has loaded: only the first load of the process counts.
  void CheckShowAppOpenFirst();

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<KorvoAppOpenManager>& type);
  static void Reset();
};

}  // namespace Korvo
