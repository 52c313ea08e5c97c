#pragma once
// One entry of a view's sub-view list: the name of a member of the view's data object and the
// child view that is set up with that member's value.

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"

namespace Lumora {

class ViewBase;

struct SubView {
  std::string memberName;
  Engine::Ref<ViewBase> target;

  ViewBase* View() const { return target.Get(); }

  // Reads memberName on data (a field, a readable property or an argument-less method) and sets
  // the target up with the value. A missing member is logged with view as context, and the
  // target then gets an empty value, as it does when data itself is empty.
  void Setup(ViewBase& view, const Engine::Value& data);
  void Teardown();

  static void Describe(Engine::TypeBuilder<SubView>& type);
};

// A list of sub-views as a record of its own.
struct SubViews {
  std::vector<SubView> _views;

  static void Describe(Engine::TypeBuilder<SubViews>& type);
};

}  // namespace Lumora
