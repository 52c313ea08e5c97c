/*
 * Describes the two view interfaces to the reflection registry, so that their listed members can
 * be reached by name at run time.
 */
#include "framework/core/views/view_interfaces.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

void IViewBase::Describe(Engine::TypeBuilder<IViewBase>& type) {
  type.Name("Lumora.IView")
      .Kind(Engine::TypeKind::Interface)
      .Method("SetupGeneric", &IViewBase::SetupGeneric)
      .Method("Teardown", &IViewBase::Teardown);
}

void IDataProvider::Describe(Engine::TypeBuilder<IDataProvider>& type) {
  // DataChanged and GetDataType are not listed, so this description offers neither by name.
  type.Kind(Engine::TypeKind::Interface)
      .Method("GetData", &IDataProvider::GetData)
      .Property("BindingFilters", &IDataProvider::BindingFilters);
}

}  // namespace Lumora
