#pragma once
// Objects set up in content that act through reflection targets: injectors copy one member into
// another through a converter, and the invoker calls what a target names (a function object, an
// editor event or a method) with arguments typed in content as parameter bundles.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "framework/data/reflection/converter.h"
#include "framework/data/reflection/reflection_target.h"
#include "framework/util/field_type.h"

namespace Lumora::DataArchitecture {

class IInjector {
 public:
  virtual ~IInjector() = default;
  virtual void Inject() = 0;
};

class IReflectionInjector {
 public:
  virtual ~IReflectionInjector() = default;
  virtual const ReflectionTarget& Source() const = 0;
  virtual const ReflectionTarget& Dest() const = 0;
  virtual const DataArchitecture::Converter& Converter() const = 0;
};

// One injector for both hosts: a scene component or a data asset.
template <class Host>
class ReflectionInjector : public Host, public IInjector, public IReflectionInjector {
 public:
  ReflectionTarget source;
  ReflectionTarget dest;
  DataArchitecture::Converter converter;

  const ReflectionTarget& Source() const override { return source; }
  const ReflectionTarget& Dest() const override { return dest; }
  const DataArchitecture::Converter& Converter() const override { return converter; }
  void Inject() override { dest.SetValue(converter.Convert(source.Value())); }
  // For events that pass an argument, which is ignored.
  void Inject_(const Engine::Value&) { Inject(); }

  static void Describe(Engine::TypeBuilder<ReflectionInjector>& type) {
    type.template Base<Host>()
        .template Constructor<>()
        .Field("source", &ReflectionInjector::source)
        .Field("dest", &ReflectionInjector::dest)
        .Field("converter", &ReflectionInjector::converter)
        .Method("Inject", &ReflectionInjector::Inject);
    if constexpr (std::is_base_of_v<Engine::Component, Host>) {
      type.Method("Inject_", &ReflectionInjector::Inject_);
    }
  }
};

using ReflectionInjectorMono = ReflectionInjector<Engine::Component>;
using ReflectionInjectorScriptable = ReflectionInjector<Engine::DataAsset>;

// One argument of any supported kind; numbers are kept as text and read when taken.
class ParamBundle {
 public:
  ParamBundle() = default;
  explicit ParamBundle(bool b) : type(FieldType::Bool), boo(b) {}
  explicit ParamBundle(std::string s) : type(FieldType::String), str(std::move(s)) {}
  explicit ParamBundle(const char* s) : ParamBundle(std::string(s)) {}
  explicit ParamBundle(Engine::Color c) : type(FieldType::Color), color(c) {}
  explicit ParamBundle(double f);
  explicit ParamBundle(float f);
  explicit ParamBundle(int f);
  explicit ParamBundle(long long f);
  explicit ParamBundle(Engine::Object* o) : type(FieldType::EngineObject), obj(o) {}
  explicit ParamBundle(Engine::Value o) : objC(std::move(o)) {}
  explicit ParamBundle(Engine::Vector3 v) : type(FieldType::Vector3), vec(v) {}

  FieldType type = FieldType::None;
  Engine::Value objC;  // set by code only
  Engine::Ref<Engine::Object> obj;
  Engine::Color color{1, 1, 1, 1};
  std::string str;
  // The number as text, written and read with a decimal point whatever the device's culture.
  std::string num;
  bool boo = false;
  Engine::Vector3 vec;

  Engine::Value GetValue() const { return GetValue(type); }
  // A number that does not read gives 0 of its kind.
  Engine::Value GetValue(FieldType kind) const;
  void SwitchToType(const Engine::Type* stype);
  // Everything but the kind.
  void CopyValues(const ParamBundle& pb);

  static void Describe(Engine::TypeBuilder<ParamBundle>& type);
};

class Invoker : public Engine::Component {
 public:
  ReflectionTarget target;
  std::vector<ParamBundle> invokeParams;

  Engine::Value FinalTarget() const { return target.FinalTarget(); }
  const Engine::Member* Method() const;
  const Engine::Type* DelegateType() const;
  Engine::Value Delegate() const;
  const Engine::Type* EngineEventType() const;
  Engine::Value EngineEvent() const;
  std::string TargetInfoName() const;

  // One bundle per parameter type, each of the matching kind; preChangeOnce runs before the
  // first change, if any.
  void EnsureParams(const std::vector<const Engine::Type*>& types,
                    const std::function<void()>& preChangeOnce);
  // Calls the function object, else the event, else the method, with the bundles' values.
  void Invoke();

  static void Describe(Engine::TypeBuilder<Invoker>& type);
};

class MultiInvoker : public Engine::Component {
 public:
  ReflectionTarget target;
  Engine::Value FinalTarget() const { return target.FinalTarget(); }
  static void Describe(Engine::TypeBuilder<MultiInvoker>& type);
};

class InvocationsViewer : public Engine::Component {
 public:
  ReflectionTarget target;
  static void Describe(Engine::TypeBuilder<InvocationsViewer>& type);
};

void RegisterInvokerTypes();

}  // namespace Lumora::DataArchitecture
