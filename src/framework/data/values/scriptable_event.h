#pragma once
// An event as a data asset, so that unrelated objects can raise and hear one notification; and
// a component that only lists reflection targets for the editor.

#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "framework/data/reflection/reflection_target.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora::DataArchitecture {

class ScriptableEvent : public Engine::DataAsset, public IEvent {
 public:
  Engine::Event<> OnEvent;
  Engine::Event<> OnMainEvent() const override { return OnEvent; }
  void InvokeMainEvent() override { OnEvent.Invoke(); }
  static void Describe(Engine::TypeBuilder<ScriptableEvent>& type);
};

class ReflectionEventListener : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<ReflectionEventListener>& type);

 private:
  std::vector<ReflectionTarget> targets;
};

}  // namespace Lumora::DataArchitecture
