#include "framework/data/reflection/invokers.h"

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "engine/scene/persistent_call.h"

namespace Lumora::DataArchitecture {

namespace {
const Engine::CultureInfo& Numbers() { return Engine::CultureInfo::Invariant(); }
std::string Text(double v) { return Engine::ToString(Engine::FormatArg(v), {}, Numbers()); }
std::string Text(float v) { return Engine::ToString(Engine::FormatArg(v), {}, Numbers()); }
std::string Text(long long v) { return Engine::ToString(Engine::FormatArg(v), {}, Numbers()); }
}  // namespace

ParamBundle::ParamBundle(double f) : type(FieldType::Double), num(Text(f)) {}
ParamBundle::ParamBundle(float f) : type(FieldType::Float), num(Text(f)) {}
ParamBundle::ParamBundle(int f) : type(FieldType::Int), num(Text((long long)f)) {}
ParamBundle::ParamBundle(long long f) : type(FieldType::Long), num(Text(f)) {}

Engine::Value ParamBundle::GetValue(FieldType kind) const {
  using Engine::Value;
  switch (kind) {
    case FieldType::None:
      return objC;
    case FieldType::Bool:
      return Value::From(boo);
    case FieldType::Int:
      return Value::From(Engine::TryParseInt(num, Numbers()).value_or(0));
    case FieldType::Long:
      return Value::From(Engine::TryParseLong(num, Numbers()).value_or(0));
    case FieldType::Float:
      return Value::From(Engine::TryParseFloat(num, Numbers()).value_or(0.0f));
    case FieldType::Double:
      return Value::From(Engine::TryParseDouble(num, Numbers()).value_or(0.0));
    case FieldType::Color:
      return Value::From(color);
    case FieldType::Vector2:
      return Value::From(Engine::Vector2(vec.x, vec.y));
    case FieldType::Vector3:
      return Value::From(vec);
    case FieldType::String:
      return Value::From(str);
    case FieldType::EngineObject:
      return Value::From(obj);
    default:
      return {};
  }
}

void ParamBundle::SwitchToType(const Engine::Type* stype) {
  type = FieldTypeExt::GetMatchingFieldType(stype);
}

void ParamBundle::CopyValues(const ParamBundle& pb) {
  objC = pb.objC;
  boo = pb.boo;
  str = pb.str;
  num = pb.num;
  obj = pb.obj;
  color = pb.color;
  vec = pb.vec;
}

void ParamBundle::Describe(Engine::TypeBuilder<ParamBundle>& type) {
  type.Name("Lumora.DataArchitecture.ParamBundle")
      .Attr("Serializable")
      .Constructor<>()
      .Field("type", &ParamBundle::type)
      .Field("obj", &ParamBundle::obj)
      .Field("color", &ParamBundle::color)
      .Field("str", &ParamBundle::str)
      .Field("num", &ParamBundle::num)
      .Field("boo", &ParamBundle::boo)
      .Field("vec", &ParamBundle::vec);
}

const Engine::Member* Invoker::Method() const {
  const Engine::Member* info = target.TargetInfo();
  return info && info->Kind() == Engine::MemberKind::Method ? info : nullptr;
}

const Engine::Type* Invoker::DelegateType() const {
  const Engine::Type* t = target.ValueType();
  return t && t->Kind() == Engine::TypeKind::Function ? t : nullptr;
}

Engine::Value Invoker::Delegate() const {
  Engine::Value v = target.Value();
  const bool function = !v.IsNull() && v.GetType()->Kind() == Engine::TypeKind::Function;
  return function && !v.GetType()->IsEmptyFunction(v) ? v : Engine::Value();
}

const Engine::Type* Invoker::EngineEventType() const {
  const Engine::Type* t = target.ValueType();
  return t && Engine::TypeOf<Engine::PersistentCallList>().IsAssignableFrom(t) ? t : nullptr;
}

Engine::Value Invoker::EngineEvent() const {
  Engine::Value v = target.Value();
  return !v.IsNull() && v.Is<Engine::PersistentCallList>() ? v : Engine::Value();
}

std::string Invoker::TargetInfoName() const {
  const Engine::Member* info = target.TargetInfo();
  return info ? info->Name() : std::string();
}

void Invoker::EnsureParams(const std::vector<const Engine::Type*>& types,
                           const std::function<void()>& preChangeOnce) {
  bool told = false;
  auto preChange = [&] {
    if (!told && preChangeOnce) preChangeOnce();
    told = true;
  };
  while (invokeParams.size() < types.size()) {
    preChange();
    invokeParams.emplace_back();
  }
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!FieldTypeExt::Matches(invokeParams[i].type, types[i])) {
      preChange();
      invokeParams[i].type = FieldTypeExt::GetMatchingFieldType(types[i]);
    }
  }
}

void Invoker::Invoke() {
  std::vector<Engine::Value> arguments;
  for (const ParamBundle& bundle : invokeParams) arguments.push_back(bundle.GetValue(bundle.type));
  if (DelegateType()) {
    if (Engine::Value function = Delegate()) {
      function.GetType()->Call(function, arguments);
      return;
    }
  }
  if (EngineEventType()) {
    if (Engine::Value event = EngineEvent()) {
      event.TryGet<Engine::PersistentCallList>()->Invoke(arguments);
      return;
    }
  }
  if (const Engine::Member* method = Method()) method->Invoke(FinalTarget(), arguments);
}

void Invoker::Describe(Engine::TypeBuilder<Invoker>& type) {
  type.Name("Lumora.DataArchitecture.Invoker")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &Invoker::target)
      .Field("invokeParams", &Invoker::invokeParams)
      .Property("FinalTarget", &Invoker::FinalTarget)
      .Property("TargetInfoName", &Invoker::TargetInfoName)
      .Method("Invoke", &Invoker::Invoke);
}

void MultiInvoker::Describe(Engine::TypeBuilder<MultiInvoker>& type) {
  type.Name("Lumora.DataArchitecture.MultiInvoker")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &MultiInvoker::target)
      .Property("FinalTarget", &MultiInvoker::FinalTarget);
}

void InvocationsViewer::Describe(Engine::TypeBuilder<InvocationsViewer>& type) {
  type.Name("Lumora.DataArchitecture.InvocationsViewer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &InvocationsViewer::target);
}

void RegisterInvokerTypes() {
  Engine::TypeBuilder<ReflectionInjectorMono>().Name(
      "Lumora.DataArchitecture.ReflectionInjectorMono");
  Engine::TypeBuilder<ReflectionInjectorScriptable>().Name(
      "Lumora.DataArchitecture.ReflectionInjectorScriptable");
  Engine::Register<ParamBundle>();
  Engine::Register<Invoker>();
  Engine::Register<MultiInvoker>();
  Engine::Register<InvocationsViewer>();
}

}  // namespace Lumora::DataArchitecture
