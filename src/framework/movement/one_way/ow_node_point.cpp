#include "framework/movement/one_way/ow_node_point.h"

#include "engine/base/mathf.h"
#include "engine/scene/transform.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_utils.h"

namespace Lumora::Pathing {

OWNodePoint::OWNodePoint(OWNodeGroup* g, OWNode* n)
    : group(g), from(n), to(n), factor(0), node(n) {}

OWNodePoint::OWNodePoint(OWNodeGroup* g, OWSegment seg, float f)
    : group(g),
      from(seg.first),
      to(seg.second),
      factor(f),
      node(f <= 0   ? seg.first
           : f >= 1 ? seg.second
                    : nullptr) {}

bool OWNodePoint::IsValid() const { return group && from && to; }

Engine::Vector3 OWNodePoint::Pos() const {
  return Engine::Vector3::Lerp(from->GetTransform().position(), to->GetTransform().position(),
                               Engine::Mathf::Clamp01(factor));
}

void OWNodePoint::TryInsertNode() {
  if (IsValid() && !node) node = OWNodeUtils::Insert(from.Get(), to.Get(), Pos());
}

void OWNodeGroupConnection::Connect(bool twoWay) {
  if (!CanConnect()) return;
  from.node->Connect(to.node.Get());
  if (twoWay) to.node->Connect(from.node.Get());
}

void OWNodeGroupConnection::Disconnect() {
  if (from.node && to.node) {
    from.node->Disconnect(to.node.Get());
    to.node->Disconnect(from.node.Get());
  }
}

}  // namespace Lumora::Pathing
