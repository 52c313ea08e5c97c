#pragma once
// The live instances of a reflected type, in hierarchy order: components in every loaded scene
// (scenes in load order, roots in order, depth first), inactive ones included; when no component
// is one, the data assets of that type.
#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {
class Component;
}

namespace Mirou::Playtest {

struct Instance {
  Engine::Component* component;  // null for a data asset
  Engine::Value value;
  bool active;  // active in the hierarchy and enabled
};

std::vector<Instance> InstancesOf(const Engine::Type& type);

// A yes or no worked out once for each C++ type: searches ask the same of the thousands of
// components in the scenes, which are of a hundred or so types. The types are all registered at
// start-up, so an answer never changes and may be kept for the whole run.
class TypeAnswers {
 public:
  template <class Ask>
  bool Get(const std::type_info& type, Ask ask) {
    // Keyed by the type_info's address: hashing the type's name would cost more than asking.
    auto [entry, fresh] = answers_.try_emplace(&type, false);
    if (fresh) entry->second = ask();
    return entry->second;
  }

 private:
  std::unordered_map<const std::type_info*, bool> answers_;
};

// The first active instance, else the first; throws AddressError when there is none.
Engine::Value FirstInstance(const Engine::Type& type);
// The index-th active instance; throws AddressError when there are fewer.
Engine::Value ActiveInstance(const Engine::Type& type, std::size_t index);

}  // namespace Mirou::Playtest
