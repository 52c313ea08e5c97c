/*
 * Runs the life cycle of a view and raises its change event. Set-up and teardown pass down the
 * sub-view tree, with _isSetupGeneric as the guard against a repeated set-up. Change notices carry
 * the view itself as the data object, not GenericData.
 */
#include "framework/core/views/view.h"

#include "engine/reflect/type_builder.h"
#include "framework/core/views/data_provider_extension.h"

namespace Lumora {

const std::vector<std::string> ViewBase::bindingFilters = {"static", "dynamic"};

void ViewBase::SetupGeneric(Engine::Value data) {
  if (_isSetupGeneric) return;
  // GenericData still holds the previous object here, so on a re-setup OnTeardown runs once more;
  // hooks must bear a repeated call.
  Teardown();
  GenericData = std::move(data);
  OnSetup();
  for (SubView& subView : _views) subView.Setup(*this, GenericData);
  // Raised last, so IsSetupGeneric() is still false inside OnSetup and while the sub-views are set
  // up.
  _isSetupGeneric = true;
}

void ViewBase::Teardown() {
  _isSetupGeneric = false;
  // Depth first: the whole sub-view tree is down before this view's own hook runs.
  for (SubView& subView : _views) {
    if (ViewBase* target = subView.target.Get()) target->Teardown();
  }
  subscriptions.Clear();
  // Skipped for empty data, so a view set up without an object gets OnSetup but no OnTeardown.
  if (GenericData) OnTeardown();
}

const Engine::Type* ViewBase::GetDataType() const { return GetData().GetType(); }

Engine::Value ViewBase::GetData() const {
  return Engine::Value::From(Engine::Ref<ViewBase>(const_cast<ViewBase*>(this)));
}

void ViewBase::TriggerChanged(int mask) {
  if (dataChanged.Empty()) return;
  dataChanged.Invoke(this, mask, GetData());
}

void ViewBase::TriggerChanged(const std::string& filters) {
  TriggerChanged(DataProviderExtension::GetFilters(*this, filters));
}

// -1 has every bit set, so it overlaps any non-zero filter mask: -1 & 2 gives 2.
void ViewBase::TriggerChangedAll() { TriggerChanged(-1); }

void ViewBase::Describe(Engine::TypeBuilder<ViewBase>& type) {
  type.Name("Lumora.View")
      .Abstract()
      .Base<Engine::Component>()
      .Interface<IViewBase>()
      .Interface<IDataProvider>()
      .Field("_views", &ViewBase::_views)
      .Protected()
      .Field("GenericData", &ViewBase::GenericData)
      .Field("_isSetupGeneric", &ViewBase::_isSetupGeneric)
      .Protected()
      .Event("DataChanged", &ViewBase::dataChanged)
      .Field("bindingFilters", &ViewBase::bindingFilters)
      .Property("IsSetupGeneric", &ViewBase::IsSetupGeneric)
      .Property("BindingFilters", &ViewBase::BindingFilters)
      .Method("SetupGeneric", &ViewBase::SetupGeneric)
      .Method("Teardown", &ViewBase::Teardown)
      .Method("GetData", &ViewBase::GetData)
      .Method("TriggerChanged", static_cast<void (ViewBase::*)(int)>(&ViewBase::TriggerChanged))
      .Method("TriggerChangedAll", &ViewBase::TriggerChangedAll)
      .Method("OnAfterSetup", &ViewBase::OnAfterSetup);
}

}  // namespace Lumora
