#include "framework/tools/scripting_define_resource.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"

namespace Lumora {

Engine::Ref<ScriptingDefineResource> ScriptingDefineResource::_instance;

ScriptingDefineResource* ScriptingDefineResource::Instance() {
  if (!_instance) _instance = Engine::Resources::Load<ScriptingDefineResource>(AssetPath);
  return _instance.Get();
}

void ScriptingDefineResource::Describe(Engine::TypeBuilder<ScriptingDefineResource>& type) {
  type.Name("Lumora.ScriptingDefineResource")
      .Base<Engine::DataAsset>()
      .Field("mobileServices", &ScriptingDefineResource::mobileServices)
      .Field("gameServicesSignIn", &ScriptingDefineResource::gameServicesSignIn)
      .Field("analytics", &ScriptingDefineResource::analytics)
      .Field("attribution", &ScriptingDefineResource::attribution)
      .Field("social", &ScriptingDefineResource::social)
      .Field("gameAnalytics", &ScriptingDefineResource::gameAnalytics)
      .Field("adMediation", &ScriptingDefineResource::adMediation)
      .Field("engineAnalytics", &ScriptingDefineResource::engineAnalytics)
      .Field("publisher", &ScriptingDefineResource::publisher);
}

}  // namespace Lumora
