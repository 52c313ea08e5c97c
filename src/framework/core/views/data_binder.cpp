/*
 * Moves data from a provider to the binding targets, on enable and on each change the provider
 * reports. OnEnable calls Init before Bind, because the targets must be resolved against the
 * provider's data type before values can pass through them. OnDisable drops the subscription but
 * keeps the resolved targets, so a later enable only subscribes again.
 */
#include "framework/core/views/data_binder.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::DataBinder {

const Engine::Type* DataBinder::ProviderDataType() const {
  IDataProvider* provider = DataProvider();
  return provider ? provider->GetDataType() : nullptr;
}

void DataBinder::Init() {
  if (!_initialized) {
    const Engine::Type* type = ProviderDataType();
    // A failing target leaves the flag clear, so that the next enable tries again.
    for (BindingTarget& target : Targets()) target.Init(type, this);
    _initialized = true;
  }
  if (IDataProvider* provider = DataProvider()) {
    // Init is public and can run while already subscribed; without the Remove, one change would
    // then bind the targets twice.
    provider->DataChanged().Remove(this, &DataBinder::DataChanged);
    provider->DataChanged().Add(this, &DataBinder::DataChanged);
  }
}

void DataBinder::Bind() {
  // Passing the binder's own mask makes the filter test succeed for any mask except 0, which
  // blocks this path too.
  if (IDataProvider* provider = DataProvider()) Bind(flag, provider->GetData());
}

void DataBinder::Bind(int flags, const Engine::Value& data) {
  // One shared bit is enough: a mask of 5 accepts a change raised with 4 (5 & 4 = 4) and skips one
  // raised with 2 (5 & 2 = 0).
  if ((flags & flag) == 0) return;
  for (BindingTarget& target : Targets()) target.Bind(data);
}

// The value sent with the event is ignored; the data is read afresh from the provider.
void DataBinder::DataChanged(IDataProvider* provider, int flags, Engine::Value) {
  if (provider) Bind(flags, provider->GetData());
}

void DataBinder::OnEnable() {
  Init();
  Bind();
}

void DataBinder::OnDisable() {
  if (IDataProvider* provider = DataProvider())
    provider->DataChanged().Remove(this, &DataBinder::DataChanged);
}

void DataBinder::Describe(Engine::TypeBuilder<DataBinder>& type) {
  type.Abstract()
      .Base<Engine::Component>()
      .Field("flag", &DataBinder::flag)
      .Property("Flag", &DataBinder::Flag, &DataBinder::SetFlag)
      .Field("_initialized", &DataBinder::_initialized)
      .Private()
      .Method("Bind", static_cast<void (DataBinder::*)()>(&DataBinder::Bind));
}

void DataBinder_MBProvider::Describe(Engine::TypeBuilder<DataBinder_MBProvider>& type) {
  type.Base<DataBinder>()
      .Constructor<>()
      .Field("_provider", &DataBinder_MBProvider::_provider)
      .Field("_targets", &DataBinder_MBProvider::_targets);
}

}  // namespace Lumora::DataBinder
