#pragma once
// Lets an event of any value kind wired in content write its value into a member chosen in content
// on another object, through a reflection target.

#include <optional>
#include <string>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "framework/data/reflection/reflection_target.h"

namespace Lumora {

class BridgeMethod : public Engine::Component {
 public:
  std::optional<DataArchitecture::ReflectionTarget> target;
  // Turn a failed write into one error line instead of letting it reach the caller.
  bool safeTryCatch = false;

  void BridgeBool(bool v) { _Bridge(Engine::Value::From(v)); }
  void BridgeInt(int v) { _Bridge(Engine::Value::From(v)); }
  void BridgeFloat(float v) { _Bridge(Engine::Value::From(v)); }
  void BridgeLong(long long v) { _Bridge(Engine::Value::From(v)); }
  void BridgeDouble(double v) { _Bridge(Engine::Value::From(v)); }
  void BridgeString(const std::string& v) { _Bridge(Engine::Value::From(v)); }
  void BridgeVector2(Engine::Vector2 v) { _Bridge(Engine::Value::From(v)); }
  void BridgeVector2Int(Engine::Vector2Int v) { _Bridge(Engine::Value::From(v)); }
  void BridgeVector3(Engine::Vector3 v) { _Bridge(Engine::Value::From(v)); }
  void BridgeVector3Int(Engine::Vector3Int v) { _Bridge(Engine::Value::From(v)); }
  void BridgeQuaternion(Engine::Quaternion v) { _Bridge(Engine::Value::From(v)); }
  void BridgeObject(Engine::Object* v);

  void _Bridge(const Engine::Value& o);
  void _DoBridge(const Engine::Value& o);

  static void Describe(Engine::TypeBuilder<BridgeMethod>& type);
};

}  // namespace Lumora
