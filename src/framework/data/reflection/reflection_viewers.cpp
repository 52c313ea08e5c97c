/*
 * Lets a component carry a ReflectionTarget, with one variant that also picks a starting target
 * and parses a list of element indexes. OnReset changes only the object inside the target; its
 * path and flags stay as they were. GetArrayIndexes parses the text anew at each call and keeps
 * nothing.
 */
#include "framework/data/reflection/reflection_viewers.h"

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Lumora::DataArchitecture {

void ReflectionTargetViewer::Describe(Engine::TypeBuilder<ReflectionTargetViewer>& type) {
  type.Name("Lumora.DataArchitecture.ReflectionTargetViewer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &ReflectionTargetViewer::target);
}

void ReflectionTargetViewerMulti::OnReset() {
  Engine::Component* transform = nullptr;
  for (const auto& component : Owner().Components()) {
    // Without this skip the viewer could choose itself as its target.
    if (component.get() == this) continue;
    if (dynamic_cast<Engine::Transform*>(component.get())) {
      // Only remembered as a fallback: with a transform, this viewer and a third component, the
      // third one is chosen wherever it stands in the list.
      if (!transform) transform = component.get();
      continue;
    }
    target.target = Engine::Ref<Engine::Object>(component.get());
    return;
  }
  // Reached when nothing but transforms and this viewer are present; with no transform either, the
  // target is cleared.
  target.target = Engine::Ref<Engine::Object>(transform);
}

std::vector<int> ReflectionTargetViewerMulti::GetArrayIndexes() const {
  std::vector<int> indexes;
  std::size_t start = 0;
  // Empty text gives no pieces at all. For "3, x,7" start takes the values 0, 2 and 5, then 7,
  // which is past the size of 6 and ends the loop; the result is 3 and 7. A piece that does not
  // parse is dropped, so positions in the result need not match positions in the text.
  while (!arrayIndexes.empty() && start <= arrayIndexes.size()) {
    std::size_t end = arrayIndexes.find(',', start);
    if (end == std::string::npos) end = arrayIndexes.size();
    const std::string piece = arrayIndexes.substr(start, end - start);
    if (auto parsed = Engine::TryParseInt(piece, Engine::CultureInfo::Current(),
                                          Engine::NumberStyles::Integer)) {
      indexes.push_back(*parsed);
    }
    start = end + 1;
  }
  return indexes;
}

void ReflectionTargetViewerMulti::Describe(Engine::TypeBuilder<ReflectionTargetViewerMulti>& type) {
  // Registered as flags because the values combine: the default of 7 in types is 1 + 2 + 4, all
  // three entries.
  Engine::TypeBuilder<MemberInfoType>()
      .Name("Lumora.DataArchitecture.ReflectionTargetViewerMulti.MemberInfoType")
      .Flags()
      .Entry("Field", MemberInfoType::Field)
      .Entry("Property", MemberInfoType::Property)
      .Entry("ArrayElements", MemberInfoType::ArrayElements);
  type.Name("Lumora.DataArchitecture.ReflectionTargetViewerMulti")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("types", &ReflectionTargetViewerMulti::types)
      .Field("flags", &ReflectionTargetViewerMulti::flags)
      .Field("target", &ReflectionTargetViewerMulti::target)
      .Field("arrayIndexes", &ReflectionTargetViewerMulti::arrayIndexes)
      .Method("GetArrayIndexes", &ReflectionTargetViewerMulti::GetArrayIndexes);
}

}  // namespace Lumora::DataArchitecture
