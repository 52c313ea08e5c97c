#include "framework/core/views/register_view_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/core/views/sub_view.h"
#include "framework/core/views/test_view.h"
#include "framework/core/views/view.h"

namespace Lumora {

void RegisterViewTypes() {
  Engine::Register<IViewBase>();
  Engine::Register<IDataProvider>();
  Engine::Register<ViewBase>();
  Engine::Register<SubView>();
  Engine::Register<SubViews>();
  Engine::Register<TestView>();
}

}  // namespace Lumora
