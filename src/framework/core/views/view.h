#pragma once
// The base of every view: a scene component that presents one data object. Setting it up
// records the object, runs the set-up hook and hands members of the object to its sub-views by
// name; tearing it down undoes this, sub-views first, and ends the subscriptions the view made
// with Subscribe. A view is also a data provider whose data is the view itself, so bindings read
// the view's own members.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/sub_view.h"
#include "framework/core/views/view_interfaces.h"

namespace Lumora {

class ViewBase : public Engine::Component, public IViewBase, public IDataProvider {
 public:
  // The object of the last generic set-up; kept after teardown until the next set-up.
  Engine::Value GenericData;

  void SetupGeneric(Engine::Value data) override;
  void Teardown() override;

  DataChangedEvent& DataChanged() override { return dataChanged; }
  const Engine::Type* GetDataType() const override;
  Engine::Value GetData() const override;
  const std::vector<std::string>& BindingFilters() const override { return bindingFilters; }

  void TriggerChanged(int mask);
  // Names one filter of BindingFilters(); an unknown name gives mask 0.
  void TriggerChanged(const std::string& filters);
  void TriggerChangedAll();

  bool IsSetupGeneric() const { return _isSetupGeneric; }
  const Engine::Value& GetGenericData() const { return GenericData; }
  std::vector<SubView>& Views() { return _views; }

  // Nothing calls this; views that need a moment after set-up call it themselves.
  virtual void OnAfterSetup() {}

  // Shared by all views: "static" is mask 1, "dynamic" mask 2.
  static const std::vector<std::string> bindingFilters;

  static void Describe(Engine::TypeBuilder<ViewBase>& type);

 protected:
  virtual void OnSetup() {}
  virtual void OnTeardown() {}

  // Subscribes this view's method to `event` until the view is torn down, so that OnSetup needs
  // no matching line in OnTeardown.
  template <class E, class T, class R, class... P>
  void Subscribe(E& event, R (T::*method)(P...)) {
    subscriptions.Hold(event.Add(static_cast<T*>(this), method));
  }
  // For the other forms of Add: `Subscriptions() += event.Add(...)` also ends at teardown.
  Engine::SubscriptionScope& Subscriptions() { return subscriptions; }

  std::vector<SubView> _views;
  bool _isSetupGeneric = false;

 private:
  DataChangedEvent dataChanged;
  Engine::SubscriptionScope subscriptions;
};

}  // namespace Lumora
