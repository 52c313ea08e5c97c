/*
 * Walks a polyline's corners lazily, repeating the first to close the loop, and registers its
 * fields for reflection.
 */
#include "framework/movement/pathing/linear_path.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::Pathing {
namespace {

Engine::Generator<Engine::Vector3> Complete(const LinearPath* path) {
  // The size is read again at each step, so corners appended during a pass are visited too; a
  // closed path with one corner yields it twice.
  for (std::size_t i = 0; i < path->points.size(); ++i) co_yield path->points[i];
  if (path->isClosed && !path->points.empty()) co_yield path->points[0];
}

}  // namespace

Engine::LazySequence<Engine::Vector3> LinearPath::CompletePoints() const {
  return Engine::LazySequence<Engine::Vector3>::Of(&Complete, this);
}

void LinearPath::Describe(Engine::TypeBuilder<LinearPath>& type) {
  type.Name("Lumora.Pathing.LinearPath")
      .Attr("Serializable")
      .Constructor<>()
      .Field("points", &LinearPath::points)
      .Field("isClosed", &LinearPath::isClosed);
}

}  // namespace Lumora::Pathing
