#include "framework/core/runtime/dummy_mono.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "framework/core/scene/object_utils.h"

namespace Lumora {

DummyMono& DummyMono::Add(Engine::SceneObject& go, const std::string& label) {
  DummyMono& marker = go.AddComponent<DummyMono>();
  marker.label = label;
  return marker;
}

DummyMono& DummyMono::Get(Engine::SceneObject& go, const std::string& newLabel) {
  if (DummyMono* existing = go.GetComponent<DummyMono>()) return *existing;
  return Add(go, newLabel);
}

DummyMono& DummyMono::Create(const std::string& name, const std::string& label) {
  return Add(Engine::SceneObject::Create(name), label);
}

std::vector<DummyMono*> DummyMono::SearchAll(const std::string& label) {
  std::vector<DummyMono*> found = ObjectUtils::GetSceneObjectsOfType<DummyMono>();
  std::erase_if(found, [&](DummyMono* m) { return !m->IsLabel(label); });
  return found;
}

DummyMono* DummyMono::Search(const std::string& label) {
  std::vector<DummyMono*> found = SearchAll(label);
  return found.empty() ? nullptr : found.front();
}

DummyMono* DummyMono::Search(Engine::SceneObject& go, const std::string& label,
                             bool includeInactive) {
  for (DummyMono* m : go.GetComponentsInChildren<DummyMono>(includeInactive))
    if (m->IsLabel(label)) return m;
  return nullptr;
}

void DummyMono::Describe(Engine::TypeBuilder<DummyMono>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("label", &DummyMono::label).Private();
}

}  // namespace Lumora
