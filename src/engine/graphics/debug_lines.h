#pragma once
// Shows the debug drawing's lines and gizmos in the frame while gizmos are on: it asks every
// active component for its gizmos after the late step, turns the lines and wire spheres into thin
// quads that face the main camera, and ages the timed lines when the next frame begins, so that
// whatever is drawn or captured between two frames still shows them.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"

namespace Engine::DebugLines {

// The quads of a set of lines as seen from the camera: four vertices and two triangles (with
// both windings) each, about two pixels wide at each end on a view that many pixels high. A line
// seen end on gives none.
struct Quads {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;
};
void AppendQuads(const Camera& camera, const std::vector<DebugDraw::Line>& lines, int pixelsHigh,
                 Quads& quads);
// A wire sphere's three great circles as lines, each end carried through the sphere's matrix.
void AppendCircles(const DebugDraw::WireSphere& sphere, std::vector<DebugDraw::Line>& lines);

// Adds the frame hooks and the frame contributor once; Reset takes them away. The render system
// does both.
void Install();
void Reset();

}  // namespace Engine::DebugLines
