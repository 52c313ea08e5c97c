/*
 * Finds labelled components in two ways. Locator searches the hierarchy of a given object on every
 * call and keeps no index. StaticMappedMono keeps one process-wide registry with two views, a list
 * of all members and a list per label, which Register and Unregister must change together. The
 * registry holds plain pointers and owns nothing, so the destructor unregisters as a last resort
 * after OnDisable and OnDestroy.
 */
#include "framework/components/lookup/locator.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Lumora {

namespace {

Engine::SceneObject* ObjectOf(Engine::Object* obj) {
  // Liveness is checked before the casts, so a dead component is never asked for its owner.
  if (!obj || !obj->Alive()) return nullptr;
  if (auto* object = dynamic_cast<Engine::SceneObject*>(obj)) return object;
  if (auto* component = dynamic_cast<Engine::Component*>(obj)) return &component->Owner();
  return nullptr;
}

struct Registry {
  std::vector<StaticMappedMono*> all;
  Engine::OrderedDictionary<std::string, std::vector<StaticMappedMono*>> byLabel;
};

Registry& R() {
  // Built on first use, so the registry is ready whichever static object or component asks for it
  // first.
  static Registry registry;
  return registry;
}

void Erase(std::vector<StaticMappedMono*>& list, const StaticMappedMono* m) { std::erase(list, m); }

}  // namespace

std::vector<Locator*>& Locator::TempList() {
  static std::vector<Locator*> list;
  return list;
}

std::vector<Locator*> Locator::Locate(Engine::Object* obj, bool includeInactive) {
  Engine::SceneObject* object = ObjectOf(obj);
  if (!object) return {};
  return object->GetComponentsInChildren<Locator>(includeInactive);
}

Locator* Locator::Locate(Engine::Object* obj, const std::string& label, bool includeInactive) {
  for (Locator* l : Locate(obj, includeInactive))
    if (l->label == label) return l;
  return nullptr;
}

void Locator::LocateAllNonAlloc(Engine::Object* obj, bool includeInactive,
                                std::vector<Locator*>& list) {
  list.clear();
  Engine::SceneObject* object = ObjectOf(obj);
  if (!object) return;
  for (Locator* l : object->GetComponentsInChildren<Locator>(includeInactive)) list.push_back(l);
}

void Locator::LocateAllNonAlloc(Engine::Object* obj, bool includeInactive, const std::string& label,
                                std::vector<Locator*>& list) {
  LocateAllNonAlloc(obj, includeInactive, list);
  // Walked from the back, so an erase shifts only entries already checked. Labels a, b, a filtered
  // for a lose index 1 and keep the other two in order.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i]->label != label) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

StaticMappedMono::~StaticMappedMono() { Unregister(); }

void StaticMappedMono::SetLabel(const std::string& value) {
  if (value == label) return;
  if (IsRegistered()) {
    // Unregister finds the list through the current label, so it has to run before the assignment;
    // otherwise the pointer would stay behind in the old label's list.
    Unregister();
    label = value;
    Register();
  } else {
    label = value;
  }
}

bool StaticMappedMono::IsRegistered() const {
  const auto& all = R().all;
  return std::find(all.begin(), all.end(), this) != all.end();
}

void StaticMappedMono::Register() {
  // Erasing first makes a repeated call a move to the end, not a duplicate. If p and q share a
  // label and p registers again, the list becomes q, p and Search returns p.
  Erase(R().all, this);
  R().all.push_back(this);
  std::vector<StaticMappedMono*>& list = R().byLabel[label];
  Erase(list, this);
  list.push_back(this);
}

void StaticMappedMono::Unregister() {
  Erase(R().all, this);
  // Find is used and not the index operator, so unregistering under an unknown label creates no
  // empty list. Calling this while unregistered changes nothing.
  if (auto* list = R().byLabel.Find(label)) Erase(*list, this);
}

const std::vector<StaticMappedMono*>& StaticMappedMono::AllMonos() { return R().all; }

const Engine::OrderedDictionary<std::string, std::vector<StaticMappedMono*>>&
StaticMappedMono::Dict() {
  return R().byLabel;
}

const std::vector<StaticMappedMono*>* StaticMappedMono::SearchAll(const std::string& label) {
  return R().byLabel.Find(label);
}

StaticMappedMono* StaticMappedMono::Search(const std::string& label) {
  const auto* list = SearchAll(label);
  return list && !list->empty() ? list->back() : nullptr;
}

// Replaces both views at once; lists and pointers obtained from SearchAll earlier must not be used
// afterwards.
void StaticMappedMono::ResetRegistry() { R() = Registry(); }

// The loaded moment reaches objects that start inactive too.
void StaticMappedMono::OnLoaded() {
  if (registerInactive) Register();
}

void StaticMappedMono::OnDisable() {
  // With registerInactive set, the entry survives disabling and goes at OnDestroy or in the
  // destructor.
  if (!registerInactive) Unregister();
}

void Locator::Describe(Engine::TypeBuilder<Locator>& type) {
  type.Name("Lumora.Locator")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("label", &Locator::label);
}

void StaticMappedMono::Describe(Engine::TypeBuilder<StaticMappedMono>& type) {
  type.Name("Lumora.StaticMappedMono")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("label", &StaticMappedMono::label)
      .Private()
      .Field("registerInactive", &StaticMappedMono::registerInactive)
      .Property("Label", &StaticMappedMono::Label, &StaticMappedMono::SetLabel)
      .Property("IsRegistered", &StaticMappedMono::IsRegistered)
      .Method("IsLabel", &StaticMappedMono::IsLabel)
      .Method("Register", &StaticMappedMono::Register)
      .Method("Unregister", &StaticMappedMono::Unregister);
}

}  // namespace Lumora
