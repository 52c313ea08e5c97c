#pragma once
// The parent of a set of one-way nodes: it lists them (cached while the game runs), gives their
// segments, nearest nodes and points, and tells listeners when it is enabled or disabled, so
// that bridges to other groups exist only while both ends are on.

#include <vector>

#include "engine/base/event.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/movement/one_way/ow_node.h"

namespace Lumora::Pathing {

class OWNodeGroup : public Engine::Component {
 public:
  // Every node on this object and below it, inactive ones too, in hierarchy order.
  const std::vector<OWNode*>& Nodes();
  void RefreshNodes() { cached_ = false; }

  Engine::LazySequence<OWSegment> IntraSegments();
  Engine::LazySequence<OWSegment> ExtraSegments();
  Engine::LazySequence<OWSegment> Segments();

  // Ties go to the earlier node; null without nodes.
  OWNode* GetNearestNode(Engine::Vector3 from);
  // The nearest point on the intra segments; ties go to the later segment.
  bool GetNearestPoint(Engine::Vector3 from, Engine::Vector3& nearest, OWSegment& segment,
                       float& factor);
  // The closest pair (node of this group, node of g2); (null, null) when either has none.
  OWSegment GetShortestSegment(OWNodeGroup& g2);
  // Nodes with no link out and none in from this group.
  std::vector<OWNode*> GetInternalFreeNodes();
  // Splits every link into steps no longer than `distance`.
  void Subdivide(float distance);

  Engine::Event<OWNodeGroup*> EnabilityCallback;

  static void Describe(Engine::TypeBuilder<OWNodeGroup>& type);

  bool alwaysShowGizmos = false;

 protected:
  void OnEnable() override { EnabilityCallback.Invoke(this); }
  void OnDisable() override { EnabilityCallback.Invoke(this); }

 private:
  std::vector<OWNode*> _nodes;
  std::vector<Engine::Ref<OWNode>> refs_;
  bool cached_ = false;
};

}  // namespace Lumora::Pathing
