#pragma once
// What a view offers to the code around it: being set up with a data object and torn down
// again, and providing data to display bindings with a change event that carries a filter mask.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"

namespace Lumora {

class IDataProvider;

// Raised with the provider, a filter mask and a data object.
using DataChangedEvent = Engine::Event<IDataProvider*, int, Engine::Value>;

class IViewBase {
 public:
  virtual ~IViewBase() = default;
  virtual void SetupGeneric(Engine::Value data) = 0;
  virtual void Teardown() = 0;

  static void Describe(Engine::TypeBuilder<IViewBase>& type);
};

// The typed face of a view; H is the handle the view keeps its data object in.
template <class H>
class IView {
 public:
  virtual ~IView() = default;
  virtual const H& Data() const = 0;
  virtual void Setup(H data) = 0;
};

class IDataProvider {
 public:
  virtual ~IDataProvider() = default;
  // Subscribing and unsubscribing both go through the event itself.
  virtual DataChangedEvent& DataChanged() = 0;
  virtual const Engine::Type* GetDataType() const = 0;
  virtual Engine::Value GetData() const = 0;
  virtual const std::vector<std::string>& BindingFilters() const = 0;

  static void Describe(Engine::TypeBuilder<IDataProvider>& type);
};

}  // namespace Lumora
