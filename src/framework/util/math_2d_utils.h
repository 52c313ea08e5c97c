#pragma once
// Plane geometry on float vectors, x right and y up: squared distances and closest points,
// line and segment intersections, point-in-shape tests, bounding rectangles, polygon winding and
// outward vectors, thick outlines, removal of small self-crossings and the area a moving
// rectangle sweeps. A polygon is a list of points closed from the last back to the first.

#include <optional>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Lumora::Math2DUtils {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector2Int;

// 0 inside or on the rectangle.
float PointToRectSquared(Vector2 point, Rect r);
// The foot of p on the line through lp along ld; lp when ld is exactly zero.
Vector2 ClosestPointOnLine(Vector2 p, Vector2 lp, Vector2 ld);
float PointToLineSquared(Vector2 point, Vector2 lp, Vector2 ld);
Vector2 ClosestPointOnSegment(Vector2 p, Vector2 sa, Vector2 sb);
float PointToSegmentSquared(Vector2 point, Vector2 sa, Vector2 sb);
// 0 for segments that cross or touch; the true distance otherwise, collinear ones included.
float SegmentToSegmentSquared(Vector2 s1a, Vector2 s1b, Vector2 s2a, Vector2 s2b);

// The crossing of two lines given by a point and a direction. Parallel lines give no point, and
// overlap tells whether they are one line.
void LinesIntersect(Vector2 p1, Vector2 d1, Vector2 p2, Vector2 d2,
                    std::optional<Vector2>& intersect, bool& overlap);
// The crossing of two segments, kept only inside both segments' boxes.
void SegmentsIntersect(Vector2 s1a, Vector2 s1b, Vector2 s2a, Vector2 s2b,
                       std::optional<Vector2>& intersect, bool& overlap);
// The crossing of the line through p along d (both ways) with a segment.
void LineSegmentIntersect(Vector2 p, Vector2 d, Vector2 sa, Vector2 sb,
                          std::optional<Vector2>& intersect, bool& overlap);
// Inside the box spanned by sa and sb, edges included.
bool IsPointInSegmentRect(Vector2 p, Vector2 sa, Vector2 sb);
// Every crossing of the segment with the polygon's edges, edge (last, first) first.
Engine::LazySequence<Vector2> SegmentPolyIntersect(Vector2 sa, Vector2 sb,
                                                   std::vector<Vector2> poly);
// Exact slope comparison.
bool AreParallel(Vector2 d1, Vector2 d2);
bool AreParallel(Vector2Int v1, Vector2Int v2);
// Which side of the line p3 -> p2 the point p1 lies on.
float _Sign(Vector2 p1, Vector2 p2, Vector2 p3);
// Either winding; on an edge counts as inside when the other two signs are not negative.
bool IsPointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3);
// Even-odd test; preBoundsCheck first refuses points outside the half-open bounding rectangle.
bool IsPointInPoly(Vector2 p, const std::vector<Vector2>& poly, bool preBoundsCheck);
// Works on segments parallel to an axis as well.
bool IsPointOnSegment(Vector2 p, Vector2 sa, Vector2 sb);

// (0, 0, 0, 0) for no points.
Rect GetVectorsRect(const std::vector<Vector2>& vs);
Rect GetVectorsRect(const Engine::LazySequence<Vector2>& vs);
Rect GetVectorsRect(Vector2 v1, Vector2 v2, Vector2 v3);
Rect GetVectorsRect(const std::vector<Vector2Int>& vecs);
Vector2 AverageVectors(const std::vector<Vector2>& vs);  // (0, 0) for no points
// Clockwise with y up (zero area included); false below 3 vertices.
bool IsPolyClockwise(const std::vector<Vector2>& vs);
// One vector per vertex that moves every edge outwards by 1 when added to the vertices.
std::vector<Vector2> GetPolyOutwards(const std::vector<Vector2>& vs);
// The closed outline of a band of half-width thicknessHalf around the polyline.
std::vector<Vector2> ExpandPolyline(const std::vector<Vector2>& vs, float thicknessHalf);
// A copy with short self-crossings cut off; never fewer than 3 vertices.
std::vector<Vector2> RemovePolygonIntersections(const std::vector<Vector2>& poly);
// The outline, clockwise with y up, of the area that rect sweeps when moved by off.
std::vector<Vector2> RectOffsetIntoPolygon(Rect rect, Vector2 off);

}  // namespace Lumora::Math2DUtils
