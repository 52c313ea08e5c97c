#pragma once
// Debug drawing: lines, rays and wire boxes that code asks for with a colour and a duration, and
// the gizmo overlay of lines and wire spheres under a current matrix. The lists are kept here;
// the renderer draws them while gizmos are on, and the game's picture never depends on them.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Engine::DebugDraw {

struct Line {
  Vector3 from;
  Vector3 to;
  Color color;
  float remaining = 0.0f;  // seconds left; a line of duration 0 lasts one frame
  bool depthTest = true;
};

// A sphere's three great circles, drawn under the matrix current when it was asked for (a
// matrix that flattens an axis shows it as a circle with its diameters).
struct WireSphere {
  Matrix4x4 matrix;
  Vector3 center;
  float radius = 0.0f;
  Color color;
};

// Timed lines in world space.
void DrawLine(Vector3 from, Vector3 to, Color color = Color::white, float duration = 0.0f,
              bool depthTest = true);
void DrawRay(Vector3 start, Vector3 dir, Color color = Color::white, float duration = 0.0f,
             bool depthTest = true);
// The twelve edges of an axis-aligned box of that centre and full size.
void DrawWireBox(Vector3 center, Vector3 size, Color color = Color::white, float duration = 0.0f,
                 bool depthTest = true);
const std::vector<Line>& Lines();

// The overlay: shapes of this frame under the current matrix, in the current colour.
const Matrix4x4& GizmoMatrix();
void SetGizmoMatrix(const Matrix4x4& matrix);
void SetGizmoColor(Color color);
// The line's ends are mapped through the current matrix when it is drawn.
void GizmoLine(Vector3 from, Vector3 to);
void GizmoWireSphere(Vector3 center, float radius);
// The twelve edges of a box of that centre and full size, as gizmo lines.
void GizmoWireCube(Vector3 center, Vector3 size);
// A view volume with its apex at center, looking along +z: the rectangles at minRange and
// maxRange for a vertical field of view of fov degrees and aspect (width over height), and the
// four edges between them.
void GizmoFrustum(Vector3 center, float fov, float maxRange, float minRange, float aspect);
const std::vector<Line>& GizmoLines();
const std::vector<WireSphere>& GizmoSpheres();

// Whether the renderer shows any of it (off by default).
bool GizmosEnabled();
void SetGizmosEnabled(bool enabled);

// The end of a frame: timed lines age by dt and go when their time is up (a line is drawn in at
// least one frame), and the overlay is cleared.
void EndFrame(float dt);
// Everything cleared, the matrix the identity, the colour white and gizmos off. For tests.
void Reset();

}  // namespace Engine::DebugDraw
