#pragma once
// A data asset of on/off flags for the optional outside services a build may include, loaded by
// name from the content's data folder. Nothing in the game reads the flags yet.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"

namespace Lumora {

class ScriptingDefineResource : public Engine::DataAsset {
 public:
  static constexpr const char* AssetPath = "data/ScriptingDefineResource";

  bool mobileServices = false;
  bool gameServicesSignIn = false;
  bool analytics = false;
  bool attribution = false;
  bool social = false;
  bool gameAnalytics = false;
  bool adMediation = false;
  bool engineAnalytics = false;
  bool publisher = false;

  // The loaded asset, loaded again while it is missing or destroyed; null when there is none.
  static ScriptingDefineResource* Instance();

  static void Describe(Engine::TypeBuilder<ScriptingDefineResource>& type);

 private:
  static Engine::Ref<ScriptingDefineResource> _instance;
};

}  // namespace Lumora
