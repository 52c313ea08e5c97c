#pragma once
// A polyline as it is edited in content or filled by code: the corners in order, and whether a
// closing segment runs from the last back to the first.

#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Lumora::Pathing {

struct LinearPath {
  std::vector<Engine::Vector3> points;
  bool isClosed = false;

  int Count() const { return static_cast<int>(points.size()); }
  const Engine::Vector3& operator[](int i) const { return points.at(static_cast<std::size_t>(i)); }
  Engine::Vector3& operator[](int i) { return points.at(static_cast<std::size_t>(i)); }

  // Every corner, then the first again when closed. The path is read on every pass, so it must
  // outlive the sequence.
  Engine::LazySequence<Engine::Vector3> CompletePoints() const;

  static void Describe(Engine::TypeBuilder<LinearPath>& type);
};

}  // namespace Lumora::Pathing
