/*
 * Connects a parent view to one child: the named member is read from the parent's data by
 * reflection, and its value becomes the child's data. Both records also describe their fields to
 * the reflection registry.
 */
#include "framework/core/views/sub_view.h"

#include "engine/base/log.h"
#include "engine/base/log_format.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/reflection/reflection_utils.h"
#include "framework/core/views/view.h"

namespace Lumora {

void SubView::Setup(ViewBase& view, const Engine::Value& data) {
  Engine::Value value;
  // Without data the lookup is skipped and value stays empty, yet the child is still set up below.
  if (data) {
    const ReflectionUtils::MemberList& members = ReflectionUtils::GetMembers_Cached(
        data.GetType(), memberName, ReflectionUtils::CommonFlags, true);
    // The list holds the most distant base's declaration first.
    const Engine::Member* member = members.empty() ? nullptr : members.front();
    if (!member) {
      Engine::Log::ErrorFormat(view, "{0}. Could not find member {1} in {2}", view.LogName(),
                               memberName, data.ToString());
    }
    value = ReflectionUtils::GetMemberInfoValue(member, data);
  }
  // ViewBase::SetupGeneric returns at once for a child that is already set up, so its GenericData
  // does not change.
  if (ViewBase* child = target.Get()) child->SetupGeneric(value);
}

void SubView::Teardown() {
  if (ViewBase* child = target.Get()) child->Teardown();
}

void SubView::Describe(Engine::TypeBuilder<SubView>& type) {
  type.Constructor<>()
      .Field("memberName", &SubView::memberName)
      .Field("target", &SubView::target)
      .Property("View", &SubView::View);
}

void SubViews::Describe(Engine::TypeBuilder<SubViews>& type) {
  type.Constructor<>().Field("_views", &SubViews::_views);
}

}  // namespace Lumora
