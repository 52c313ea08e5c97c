#pragma once
// A component that copies members of a data provider into members of other components, each
// through a converter: once when it is enabled and again on each change whose mask shares a bit
// with its own.

#include <span>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/binding_target.h"
#include "framework/core/views/view.h"

namespace Lumora::DataBinder {

class DataBinder : public Engine::Component {
 public:
  int flag = 1;  // the filter mask

  int Flag() const { return flag; }
  void SetFlag(int value) { flag = value; }

  virtual IDataProvider* DataProvider() const { return nullptr; }
  virtual std::span<BindingTarget> Targets() { return {}; }
  const Engine::Type* ProviderDataType() const;

  // Resolves the targets on first use and subscribes to the provider exactly once.
  void Init();
  void Bind();

  static void Describe(Engine::TypeBuilder<DataBinder>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(int flags, const Engine::Value& data);
  void Bind(const Engine::Value& data) { Bind(flag, data); }
  void DataChanged(IDataProvider* provider, int flags, Engine::Value data);

  bool _initialized = false;
};

// A binder whose provider is a view set in content.
class DataBinder_MBProvider : public DataBinder {
 public:
  Engine::Ref<ViewBase> _provider;
  std::vector<BindingTarget> _targets;

  IDataProvider* DataProvider() const override { return _provider.Get(); }
  std::span<BindingTarget> Targets() override { return _targets; }

  static void Describe(Engine::TypeBuilder<DataBinder_MBProvider>& type);
};

}  // namespace Lumora::DataBinder
