#pragma once
// The live instances of a reflected type, in hierarchy order: components in every loaded scene
// (scenes in load order, roots in order, depth first), inactive ones included; when no component
// is one, the data assets of that type.
#include <cstddef>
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

// The first active instance, else the first; throws AddressError when there is none.
Engine::Value FirstInstance(const Engine::Type& type);
// The index-th active instance; throws AddressError when there are fewer.
Engine::Value ActiveInstance(const Engine::Type& type, std::size_t index);

}  // namespace Mirou::Playtest
