#pragma once
// The 2D box, circle, polygon and edge colliders. Sizes and points are in the object's local
// space; a circle's radius scales with the larger of the x and y scales.

#include <vector>

#include "engine/physics/collider_2d.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 value);
  // Rounds the corners by this much, outside the size.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float value);
  // Whether the size follows a tiled sprite's drawn size (kept for the sprite renderer).
  bool autoTiling = false;

  static void Describe(TypeBuilder<BoxCollider2D>& type);

 protected:
  void BuildShapes(PhysicsDetail::ShapeBuild2D& build) const override;

 private:
  Vector2 size_ = Vector2::one;
  float edgeRadius_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float value);

  static void Describe(TypeBuilder<CircleCollider2D>& type);

 protected:
  void BuildShapes(PhysicsDetail::ShapeBuild2D& build) const override;

 private:
  float radius_ = 0.5f;
};

// An open line of segments: a floor, or a cup's walls. It has no inside.
class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> value);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float value);

  static void Describe(TypeBuilder<EdgeCollider2D>& type);

 protected:
  void BuildShapes(PhysicsDetail::ShapeBuild2D& build) const override;

 private:
  std::vector<Vector2> points_;
  float edgeRadius_ = 0;
};

}  // namespace Engine
