/*
 * Writes a ray to a stream as its origin and normalised direction.
 */
#include "engine/base/ray.h"

#include <ostream>

namespace Engine {

std::ostream& operator<<(std::ostream& out, const Ray& r) {
  return out << "(origin " << r.origin << ", direction " << r.direction() << ')';
}

}  // namespace Engine
