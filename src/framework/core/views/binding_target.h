#pragma once
// One line of a data binder: which member of the provider's data to read, how to convert it, and
// which member of which component receives it.

#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/data_converter.h"
#include "framework/core/views/member_wrapper.h"

namespace Lumora::DataBinder {

// Where a bound value goes: a named member of an engine object, usually a component.
class BindingMember {
 public:
  Engine::Ref<Engine::Object> target;
  std::string member;

  virtual ~BindingMember() = default;
  virtual Engine::Object* Target() const { return target.Get(); }
  // The run-time type of Target(), or null.
  virtual const Engine::Type* TargetType() const;
  virtual bool IsValid() const { return TargetType() && accessor.IsValid; }
  virtual void Setup(const Engine::Object* context);

  Engine::Value GetValue() const;
  Engine::Value GetValue(const Engine::Value& on) const { return accessor.GetValue(on); }
  void SetValue(const Engine::Value& value) const;
  Engine::Value EditorGetValue();

  static void Describe(Engine::TypeBuilder<BindingMember>& type);

 protected:
  Wrapper accessor;

 private:
  Engine::Value Boxed() const;
};

struct BindingTarget {
  std::string Value;  // the source member's name on the provider's data
  BindingMember Target;
  DataConverter Converter;

  // Resolves both ends; the target's look-up is made without a context.
  void Init(const Engine::Type* type, const Engine::Object* context);
  void Bind(const Engine::Value& data);

  static void Describe(Engine::TypeBuilder<BindingTarget>& type);

 private:
  Wrapper accessor;
};

}  // namespace Lumora::DataBinder
