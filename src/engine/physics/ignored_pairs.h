#pragma once
// Pairs of colliders kept from touching, by identity, as the 2D and 3D worlds both keep them.
// Only this module's .cpp files include this header.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace Engine::PhysicsDetail {

using IgnoredPairs = std::vector<std::pair<ObjectId, ObjectId>>;

// Either way round.
inline bool IsPair(const std::pair<ObjectId, ObjectId>& p, ObjectId a, ObjectId b) {
  return (p.first == a && p.second == b) || (p.first == b && p.second == a);
}

inline bool HasPair(const IgnoredPairs& pairs, ObjectId a, ObjectId b) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return IsPair(p, a, b); });
}

// Lists or unlists the pair; true when that changed anything.
inline bool SetPair(IgnoredPairs& pairs, ObjectId a, ObjectId b, bool ignore) {
  const auto found =
      std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return IsPair(p, a, b); });
  if (ignore == (found != pairs.end())) return false;
  if (ignore)
    pairs.emplace_back(a, b);
  else
    pairs.erase(found);
  return true;
}

// Pairs whose colliders are gone are dropped.
inline void DropDeadPairs(IgnoredPairs& pairs) {
  std::erase_if(pairs, [](const std::pair<ObjectId, ObjectId>& p) {
    return !Object::Find(p.first) || !Object::Find(p.second);
  });
}

}  // namespace Engine::PhysicsDetail
