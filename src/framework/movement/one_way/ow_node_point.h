#pragma once
// A point on a segment of a node group, and a bridge between two such points. A point strictly
// inside a segment has no node until one is inserted there.

#include <utility>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "framework/movement/one_way/ow_node.h"

namespace Lumora::Pathing {

struct OWNodePoint {
  OWNodePoint() = default;
  OWNodePoint(OWNodeGroup* g, OWNode* node);
  OWNodePoint(OWNodeGroup* g, OWSegment seg, float f);

  bool IsValid() const;
  Engine::Vector3 Pos() const;
  void TryInsertNode();

  Engine::Ref<OWNodeGroup> group;
  std::pair<Engine::Ref<OWNode>, Engine::Ref<OWNode>> segment;  // from, to
  float factor = 0;
  Engine::Ref<OWNode> node;
};

struct OWNodeGroupConnection {
  bool IsValid() const { return from.IsValid() && to.IsValid(); }
  bool CanConnect() const { return IsValid() && from.node && to.node; }
  void Connect(bool twoWay);
  // Both directions, where the nodes still exist.
  void Disconnect();

  OWNodePoint from, to;
};

}  // namespace Lumora::Pathing
