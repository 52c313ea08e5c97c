/*
 * Describes box, circle and edge colliders as Box2D shapes. Each setter stores its value and calls
 * ShapeChanged, and BuildShapes turns the stored values into local-space geometry for the builder.
 * A new setting that affects the geometry must follow the same path, or the fixtures keep the old
 * shape.
 */
#include "engine/physics/colliders_2d.h"

#include "engine/physics/world_2d.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

using PhysicsDetail::ShapeBuild2D;

void BoxCollider2D::SetSize(Vector2 value) {
  size_ = value;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float value) {
  edgeRadius_ = value;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuild2D& build) const {
  // Corners lie half a size either side of the origin, counter-clockwise from the lower left: size
  // (2, 1) runs from (-1, -0.5) to (1, 0.5). The offset is not added here.
  const Vector2 h = size_ * 0.5f;
  build.AddPolygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, edgeRadius_);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Base<Collider2D>()
      .Constructor<>()
      .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize)
      .Property("edgeRadius", &BoxCollider2D::edgeRadius, &BoxCollider2D::SetEdgeRadius)
      .Field("autoTiling", &BoxCollider2D::autoTiling);
}

void CircleCollider2D::SetRadius(float value) {
  radius_ = value;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuild2D& build) const {
  build.AddCircle(Vector2::zero, radius_);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
  type.Base<Collider2D>().Constructor<>().Property("radius", &CircleCollider2D::radius,
                                                   &CircleCollider2D::SetRadius);
}

// Starts as a level segment one unit long, so a new collider already has an edge.
EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
  points_ = std::move(value);
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float value) {
  edgeRadius_ = value;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuild2D& build) const {
  // Joins neighbouring points without closing the line: three points make two edges, and none or
  // one make no shape.
  for (std::size_t i = 1; i < points_.size(); ++i)
    build.AddEdge(points_[i - 1], points_[i], edgeRadius_);
}

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& type) {
  type.Base<Collider2D>()
      .Constructor<>()
      .Property("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints)
      .Property("edgeRadius", &EdgeCollider2D::edgeRadius, &EdgeCollider2D::SetEdgeRadius);
}

}  // namespace Engine
