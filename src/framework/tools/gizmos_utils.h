#pragma once
// Overlay drawing aids for developers: a hatched rectangle, an arrow of shrinking rings, and a
// scope that swaps the overlay's matrix and puts the old one back.

#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Lumora::GizmosUtils {

// The outline and hatch lines of the rectangle, in the plane z = 0.
void DrawCrossedRect(Engine::Vector2 from, Engine::Vector2 to, float spacing, float offset);
// Rings along from → to, shrinking from size at from toward the tip; nothing for rings < 1. A
// single ring sits half the arrow's length beyond the tip, with radius size.
void DrawArrow(Engine::Vector3 from, Engine::Vector3 to, float size, int rings);

// Makes mt itself the overlay's matrix (not multiplied in) until the scope ends. Scopes nest.
class Matrix {
 public:
  explicit Matrix(const Engine::Matrix4x4& mt);
  virtual ~Matrix() { Dispose(); }
  Matrix(const Matrix&) = delete;
  Matrix& operator=(const Matrix&) = delete;
  // Puts the saved matrix back; later calls do nothing.
  virtual void Dispose();

 private:
  Engine::Matrix4x4 oldMT;
  bool disposed_ = false;
};

}  // namespace Lumora::GizmosUtils
