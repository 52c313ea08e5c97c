/*
 * Finds the nodes below the group's object and answers questions about them and their links. The
 * queries all start from Nodes(), which scans the children again when its cached list may be out
 * of date. Segments come from the coroutine Walk, run lazily over a copy of that list, and
 * GetNearestPoint is built on the intra ones. Subdivide changes the graph and then drops the
 * cache, so that the next query finds the new nodes.
 */
#include "framework/movement/one_way/ow_node_group.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/movement/one_way/ow_node_utils.h"
#include "framework/util/math_3d_utils.h"

namespace Lumora::Pathing {
namespace {

using Engine::Vector3;

// The nodes are taken by value because a coroutine keeps its parameters in its frame: a reference
// to the group's list could dangle or change between two yields.
Engine::Generator<OWSegment> Walk(std::vector<Engine::Ref<OWNode>> nodes, bool intra, bool extra) {
  for (bool pass : {true, false}) {
    if ((pass && !intra) || (!pass && !extra)) continue;
    for (const Engine::Ref<OWNode>& n : nodes) {
      if (!n) continue;
      // A copy, so that a consumer may relink nodes between two yields without breaking this
      // iteration.
      std::vector<Engine::Ref<OWNode>> links = pass ? n->intraConnections : n->extraConnections;
      for (const Engine::Ref<OWNode>& to : links)
        if (to) co_yield OWSegment(n.Get(), to.Get());
    }
  }
}

}  // namespace

const std::vector<OWNode*>& OWNodeGroup::Nodes() {
  // Outside play mode each call scans again. In play a destroyed node forces a new scan, but an
  // added one goes unnoticed until RefreshNodes is called.
  bool stale = !cached_ || !Engine::ContentFlags::IsPlaying() ||
               std::any_of(refs_.begin(), refs_.end(), [](const auto& r) { return !r; });
  if (stale) {
    _nodes = Owner().GetComponentsInChildren<OWNode>(true);
    refs_.assign(_nodes.begin(), _nodes.end());
    cached_ = true;
  }
  return _nodes;
}

Engine::LazySequence<OWSegment> OWNodeGroup::IntraSegments() {
  const std::vector<OWNode*>& nodes = Nodes();
  return Engine::LazySequence<OWSegment>::Of(
      &Walk, std::vector<Engine::Ref<OWNode>>(nodes.begin(), nodes.end()), true, false);
}

Engine::LazySequence<OWSegment> OWNodeGroup::ExtraSegments() {
  const std::vector<OWNode*>& nodes = Nodes();
  return Engine::LazySequence<OWSegment>::Of(
      &Walk, std::vector<Engine::Ref<OWNode>>(nodes.begin(), nodes.end()), false, true);
}

Engine::LazySequence<OWSegment> OWNodeGroup::Segments() {
  const std::vector<OWNode*>& nodes = Nodes();
  return Engine::LazySequence<OWSegment>::Of(
      &Walk, std::vector<Engine::Ref<OWNode>>(nodes.begin(), nodes.end()), true, true);
}

OWNode* OWNodeGroup::GetNearestNode(Vector3 from) {
  OWNode* best = nullptr;
  float bestSqr = 0;
  for (OWNode* n : Nodes()) {
    float sqr = (n->GetTransform().position() - from).sqrMagnitude();
    if (!best || sqr < bestSqr) best = n, bestSqr = sqr;
  }
  return best;
}

bool OWNodeGroup::GetNearestPoint(Vector3 from, Vector3& nearest, OWSegment& segment,
                                  float& factor) {
  nearest = Vector3::zero;
  segment = {nullptr, nullptr};
  // A negative factor means that nothing has been found yet: it lets the first segment in whatever
  // its distance and, if still there at the end, makes the result false.
  factor = -1;
  float bestSqr = 0;
  for (const OWSegment& s : IntraSegments()) {
    float f;
    Vector3 q = Math3DUtils::ClosestPointOnSegment(from, s.first->GetTransform().position(),
                                                   s.second->GetTransform().position(), f);
    float sqr = (q - from).sqrMagnitude();
    if (factor >= 0 && sqr > bestSqr) continue;
    nearest = q, segment = s, factor = f, bestSqr = sqr;
  }
  return factor >= 0;
}

OWSegment OWNodeGroup::GetShortestSegment(OWNodeGroup& g2) {
  OWSegment best{nullptr, nullptr};
  float bestSqr = 0;
  // Both lists are copied because g2 may be this same group, whose second Nodes() call can refill
  // the very vector the first one returned.
  std::vector<OWNode*> theirs = g2.Nodes();
  for (OWNode* a : std::vector<OWNode*>(Nodes())) {
    for (OWNode* b : theirs) {
      float sqr = (a->GetTransform().position() - b->GetTransform().position()).sqrMagnitude();
      if (!best.first || sqr < bestSqr) best = {a, b}, bestSqr = sqr;
    }
  }
  return best;
}

std::vector<OWNode*> OWNodeGroup::GetInternalFreeNodes() {
  std::vector<OWNode*> free;
  const std::vector<OWNode*>& nodes = Nodes();
  for (OWNode* n : nodes) {
    if (!n->Connections().empty()) continue;
    // Incoming links are found by asking each node of the group, so a link from another group does
    // not count.
    bool linkedTo = std::any_of(nodes.begin(), nodes.end(),
                                [&](OWNode* other) { return other->IsConnected(n); });
    if (!linkedTo && std::find(free.begin(), free.end(), n) == free.end()) free.push_back(n);
  }
  return free;
}

void OWNodeGroup::Subdivide(float distance) {
  // The pairs are gathered first, since splitting a link rewrites the connection lists read here.
  // A two-way link gives both (a, b) and (b, a), so each direction gets its own chain.
  std::vector<std::pair<Engine::Ref<OWNode>, Engine::Ref<OWNode>>> segments;
  for (OWNode* n : Nodes())
    for (OWNode* to : n->Connections()) segments.emplace_back(n, to);
  for (auto& [from, to] : segments)
    if (from && to) OWNodeUtils::Subdivide(from.Get(), to.Get(), distance);
  RefreshNodes();
}

void OWNodeGroup::Describe(Engine::TypeBuilder<OWNodeGroup>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("alwaysShowGizmos", &OWNodeGroup::alwaysShowGizmos)
      .Method("RefreshNodes", &OWNodeGroup::RefreshNodes)
      .Method("Subdivide", &OWNodeGroup::Subdivide)
      .Event("EnabilityCallback", &OWNodeGroup::EnabilityCallback);
}

}  // namespace Lumora::Pathing
