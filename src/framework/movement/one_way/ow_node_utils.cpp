/*
 * Searches and edits the node graph. Subdivide and Insert rewrite links around nodes made by
 * NewNode, which places them under the parent of an existing one. FindShortestConnection and
 * FindNearestPoint only measure: the points they return may still lack a node, which TryInsertNode
 * can add later.
 */
#include "framework/movement/one_way/ow_node_utils.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/pathfinding/path_findings.h"
#include "framework/util/math_3d_utils.h"

namespace Lumora::Pathing::OWNodeUtils {
namespace {

using Engine::Vector3;

Vector3 PosOf(const OWNode* n) { return n->GetTransform().position(); }

OWNode& NewNode(const OWNode& beside, Vector3 pos) {
  Engine::SceneObject& o = Engine::SceneObject::Create("OWNode");
  Engine::Transform& t = o.GetTransform();
  t.SetParent(beside.GetTransform().parent(), false);
  t.SetLocalPosition(Vector3::zero);
  t.SetLocalRotation(Engine::Quaternion::identity);
  t.SetLocalScale(Vector3::one);
  // The world position comes last, since the parent and local resets above would move the node
  // again.
  t.SetPosition(pos);
  return o.AddComponent<OWNode>();
}

void Neighbours(OWNode* n, std::vector<OWNode*>& out) {
  for (OWNode* to : n->Connections()) out.push_back(to);
}

float SqrDistance(OWNode* a, OWNode* b) { return (PosOf(a) - PosOf(b)).sqrMagnitude(); }

}  // namespace

bool FindPath(OWNode* from, OWNode* to, std::vector<OWNode*>* path) {
  if (!from || !from->Alive() || !to || !to->Alive()) {
    if (path) path->clear();
    return false;
  }
  // Steps cost their squared length, so short hops win: one step of 10 costs 100, two of 5 cost
  // 50. No estimate is passed; the squared straight distance, 100 here, would exceed the true
  // cost.
  return PathFindings::AStar<OWNode*>(from, to, &Neighbours, &SqrDistance, nullptr, path);
}

void Subdivide(OWNode* from, OWNode* to, float maxStepDistance) {
  if (maxStepDistance <= 0) return;
  // For a distance of 10 and a step of 4, ceil(2.5) gives 3 parts, so two nodes are made, at 1/3
  // and 2/3. Below 2 parts the link is short enough and stays.
  int count = Engine::Mathf::ToIntChecked(
      std::ceil(Vector3::Distance(PosOf(from), PosOf(to)) / maxStepDistance));
  if (count < 2) return;
  from->Disconnect(to);
  OWNode* previous = from;
  for (int i = 1; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(count);
    OWNode& made = NewNode(*from, PosOf(from) + (PosOf(to) - PosOf(from)) * t);
    previous->Connect(&made);
    previous = &made;
  }
  previous->Connect(to);
}

OWNode* Insert(OWNode* from, OWNode* to, Vector3 pos) {
  OWNode& made = NewNode(*from, pos);
  Insert(from, to, &made);
  return &made;
}

void Insert(OWNode* from, OWNode* to, OWNode* toInsert) {
  from->Disconnect(to);
  from->Connect(toInsert);
  toInsert->Connect(to);
  if (to->IsConnected(from)) {
    to->Disconnect(from);
    to->Connect(toInsert);
    toInsert->Connect(from);
  }
  // The groups' cached lists do not hold the new node yet.
  if (OWNodeGroup* g = from->Group()) g->RefreshNodes();
  if (OWNodeGroup* g = to->Group()) g->RefreshNodes();
}

OWNodeGroupConnection FindShortestConnection(OWNodeGroup* from, OWNodeGroup* to) {
  OWNodeGroupConnection best;
  float bestSqr = -1;
  std::vector<OWSegment> theirs = to->IntraSegments().ToVector();
  for (const OWSegment& a : from->IntraSegments()) {
    for (const OWSegment& b : theirs) {
      float r1, r2;
      float sqr = Math3DUtils::SegmentsShortestPath(PosOf(a.first), PosOf(a.second), PosOf(b.first),
                                                    PosOf(b.second), r1, r2);
      // A negative bestSqr lets the first pair in, and equal distances keep the earlier pair.
      // Without any pair the default, invalid connection is returned.
      if (bestSqr >= 0 && !(sqr < bestSqr)) continue;
      best = {OWNodePoint(from, a, r1), OWNodePoint(to, b, r2)};
      bestSqr = sqr;
    }
  }
  return best;
}

OWNodePoint FindNearestPoint(OWNode* n, OWNodeGroup* g) {
  Vector3 nearest;
  OWSegment segment;
  float factor;
  if (n && g && g->GetNearestPoint(PosOf(n), nearest, segment, factor))
    return OWNodePoint(g, segment, factor);
  // The null segment makes IsValid false, so a connection with this end cannot connect.
  return OWNodePoint(g, OWSegment{nullptr, nullptr}, 0);
}

}  // namespace Lumora::Pathing::OWNodeUtils
