#pragma once
// The typed view that every presentation class derives from: View<T> keeps its data object as a
// T handle (Ref<T> for engine objects, shared_ptr<T> for plain records, T itself for plain
// values) and is set up either with that handle or through the generic entry that sub-views use.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/view.h"

namespace Lumora {

template <class T>
using ViewHandle =
    std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>,
                       std::conditional_t<std::is_class_v<T> && !std::is_same_v<T, std::string>,
                                          std::shared_ptr<T>, T>>;

template <class T>
class View : public ViewBase, public IView<ViewHandle<T>> {
 public:
  using Handle = ViewHandle<T>;

  const Handle& Data() const final { return data; }

  // A second set-up without a teardown in between is ignored.
  void Setup(Handle value) final {
    if (_isSetup) return;
    data = value;
    _isSetup = true;
    SetupGeneric(Engine::Value::From<Handle>(std::move(value)));
  }

  // Data that is not a T throws Engine::BadValueCast.
  void SetupGeneric(Engine::Value value) override {
    if (!_isSetup) Setup(value.As<Handle>());
    ViewBase::SetupGeneric(std::move(value));
  }

  // Tearing down a completed set-up always clears the typed flag, also when the view was set up
  // with empty data and so never reaches OnTeardown.
  void Teardown() override {
    const bool completed = _isSetupGeneric;
    ViewBase::Teardown();
    if (completed) _isSetup = false;
  }

  static void Describe(Engine::TypeBuilder<View>& type) {
    type.Generic("Lumora.View", {&Engine::TypeOf<T>()})
        .Abstract()
        .template Base<ViewBase>()
        .Property("Data", &View::Data)
        .Method("Setup", &View::Setup)
        .Field("_isSetup", &View::_isSetup)
        .Private();
  }

 protected:
  // Views that replace this for clean-up of their own call it last, so that a later Setup runs
  // again. It runs a second time on re-setup, with Data already holding the new object.
  void OnTeardown() override {
    ViewBase::OnTeardown();
    _isSetup = false;
  }

 private:
  Handle data{};
  bool _isSetup = false;
};

}  // namespace Lumora
