/*
 * Turns a place on a segment into a node that can be linked, and links or unlinks two such places.
 */
#include "framework/movement/one_way/ow_node_point.h"

#include "engine/base/mathf.h"
#include "engine/scene/transform.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_utils.h"

namespace Lumora::Pathing {

// A lone node is a segment of no length from n to n, so IsValid and Pos need no special case; a
// null n makes the point invalid.
OWNodePoint::OWNodePoint(OWNodeGroup* g, OWNode* n) : group(g), segment(n, n), factor(0), node(n) {}

// At or beyond an end the existing node is used: factor 0 gives seg.first, 1 gives seg.second,
// while 0.25 leaves node null until TryInsertNode.
OWNodePoint::OWNodePoint(OWNodeGroup* g, OWSegment seg, float f)
    : group(g),
      segment(seg.first, seg.second),
      factor(f),
      node(f <= 0   ? seg.first
           : f >= 1 ? seg.second
                    : nullptr) {}

bool OWNodePoint::IsValid() const { return group && segment.first && segment.second; }

Engine::Vector3 OWNodePoint::Pos() const {
  return Engine::Vector3::Lerp(segment.first->GetTransform().position(),
                               segment.second->GetTransform().position(),
                               Engine::Mathf::Clamp01(factor));
}

void OWNodePoint::TryInsertNode() {
  if (IsValid() && !node)
    node = OWNodeUtils::Insert(segment.first.Get(), segment.second.Get(), Pos());
}

void OWNodeGroupConnection::Connect(bool twoWay) {
  if (!CanConnect()) return;
  from.node->Connect(to.node.Get());
  if (twoWay) to.node->Connect(from.node.Get());
}

void OWNodeGroupConnection::Disconnect() {
  // Both directions are removed because the bridge does not record whether it was made two-way.
  if (from.node && to.node) {
    from.node->Disconnect(to.node.Get());
    to.node->Disconnect(from.node.Get());
  }
}

}  // namespace Lumora::Pathing
