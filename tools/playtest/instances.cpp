#include "tools/playtest/instances.h"

#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/object_search.h"
#include "engine/scene/resources.h"
#include "tools/playtest/address.h"

namespace Mirou::Playtest {

std::vector<Instance> InstancesOf(const Engine::Type& type) {
  // For each type searched for, which C++ types are of it: boxing every component to ask would
  // cost far more than the walk.
  static std::unordered_map<const Engine::Type*, TypeAnswers> answers;
  struct Search {
    const Engine::Type& type;
    std::vector<Instance> found;
    TypeAnswers& matches;
  } search{type, {}, answers[&type]};
  auto visit = [](Engine::Component& component, void* context) {
    auto& s = *static_cast<Search*>(context);
    const bool match = s.matches.Get(typeid(component), [&] {
      const Engine::Type* own = Engine::Value::From(&component).GetType();
      return own && s.type.IsAssignableFrom(own);
    });
    if (match)
      s.found.push_back(
          {&component, Engine::Value::From(&component), component.IsActiveAndEnabled()});
    return false;  // keep visiting
  };
  for (Engine::SceneObject* root : Engine::AllRootObjects())
    root->VisitInChildren(true, visit, &search);
  if (search.found.empty()) {
    // Data assets live in the asset store rather than a scene; they count as active.
    for (const Engine::Value& asset : Engine::Resources::LoadAllValues("data"))
      if (asset.GetType() && type.IsAssignableFrom(asset.GetType()))
        search.found.push_back({nullptr, asset, true});
  }
  return std::move(search.found);
}

Engine::Value FirstInstance(const Engine::Type& type) {
  const auto all = InstancesOf(type);
  for (const Instance& instance : all)
    if (instance.active) return instance.value;
  if (all.empty()) throw AddressError("no live " + type.Name());
  return all.front().value;
}

Engine::Value ActiveInstance(const Engine::Type& type, std::size_t index) {
  std::size_t seen = 0;
  for (const Instance& instance : InstancesOf(type))
    if (instance.active && seen++ == index) return instance.value;
  throw AddressError("there are only " + std::to_string(seen) + " active " + type.Name());
}

}  // namespace Mirou::Playtest
