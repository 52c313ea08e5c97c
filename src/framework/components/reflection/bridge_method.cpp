/*
 * Passes a value received from an event on to a reflection target. The typed entry points wrap
 * their argument in an Engine::Value and meet in _Bridge, which decides how failures are handled,
 * and _DoBridge then does the write.
 */
#include "framework/components/reflection/bridge_method.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"

namespace Lumora {

void BridgeMethod::BridgeObject(Engine::Object* v) {
  // The pointer is wrapped as a reference to the base Object type, whatever the object's own class
  // is.
  _Bridge(Engine::Value::From(Engine::Ref<Engine::Object>(v)));
}

void BridgeMethod::_Bridge(const Engine::Value& o) {
  if (!target) return;
  if (!safeTryCatch) {
    _DoBridge(o);
    return;
  }
  try {
    _DoBridge(o);
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what(), this);
  }
}

void BridgeMethod::_DoBridge(const Engine::Value& o) {
  // The target is tested again because this method is registered too and can be called without
  // passing through _Bridge.
  if (target) target->SetValue(o);
}

void BridgeMethod::Describe(Engine::TypeBuilder<BridgeMethod>& type) {
  type.Name("Lumora.BridgeMethod")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &BridgeMethod::target)
      .Field("safeTryCatch", &BridgeMethod::safeTryCatch)
      .Method("BridgeBool", &BridgeMethod::BridgeBool)
      .Method("BridgeInt", &BridgeMethod::BridgeInt)
      .Method("BridgeFloat", &BridgeMethod::BridgeFloat)
      .Method("BridgeLong", &BridgeMethod::BridgeLong)
      .Method("BridgeDouble", &BridgeMethod::BridgeDouble)
      .Method("BridgeString", &BridgeMethod::BridgeString)
      .Method("BridgeVector2", &BridgeMethod::BridgeVector2)
      .Method("BridgeVector2Int", &BridgeMethod::BridgeVector2Int)
      .Method("BridgeVector3", &BridgeMethod::BridgeVector3)
      .Method("BridgeVector3Int", &BridgeMethod::BridgeVector3Int)
      .Method("BridgeQuaternion", &BridgeMethod::BridgeQuaternion)
      .Method("BridgeObject", &BridgeMethod::BridgeObject)
      .Method("_Bridge", &BridgeMethod::_Bridge)
      .Method("_DoBridge", &BridgeMethod::_DoBridge);
}

}  // namespace Lumora
