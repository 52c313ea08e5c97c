/*
 * Maintains a node's outgoing links and a flat cache of them with one hash per link. Connect and
 * Disconnect edit the two link lists and then call InvokeOnChanged, which marks the cache for a
 * rebuild and tells the listeners; Connections rebuilds it on the next read. Code that edits the
 * lists directly must call InvokeOnChanged itself, or readers may go on seeing the old links.
 */
#include "framework/movement/one_way/ow_node.h"

#include <algorithm>
#include <tuple>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "framework/movement/one_way/ow_node_group.h"

namespace Lumora::Pathing {
namespace {

bool Contains(const std::vector<Engine::Ref<OWNode>>& list, const OWNode* node) {
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == node; });
}

bool RemoveFrom(std::vector<Engine::Ref<OWNode>>& list, const OWNode* node) {
  // Raw also finds the link to a node that was destroyed, which Get would no longer match.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.Raw() == node; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

// A null end gets a default id, so a segment with a missing node still has a key.
OWSegmentKey OWSegmentKey::Of(const OWSegment& s) {
  return {s.first ? s.first->Id() : Engine::ObjectId{},
          s.second ? s.second->Id() : Engine::ObjectId{}};
}

bool OWSegmentKey::operator<(const OWSegmentKey& o) const {
  auto t = [](const OWSegmentKey& k) {
    return std::tuple(k.a.index, k.a.generation, k.b.index, k.b.generation);
  };
  return t(*this) < t(o);
}

int OWPairHash(const OWNode* a, const OWNode* b) {
  // The casts only satisfy the segment's pointer type; the nodes are just asked for their ids.
  return OWPairHash(OWSegmentKey::Of(OWSegment{const_cast<OWNode*>(a), const_cast<OWNode*>(b)}));
}

int OWPairHash(const OWSegmentKey& key) {
  // The generation is left out, so ids that differ only in it hash alike; exact comparison is the
  // key's job.
  std::uint32_t x = key.a.index, y = key.b.index;
  // Unsigned arithmetic wraps on overflow, where signed would be undefined. The returned int may
  // be negative.
  std::uint32_t h = x * 0x9E3779B1u;
  h ^= (y + 0x7F4A7C15u + (h << 6) + (h >> 2)) * 0x85EBCA77u;
  return static_cast<int>(h);
}

void OWNode::Rebuild() {
  _connections.clear();
  connectionRefs_.clear();
  _connectionPairHashes.clear();
  // The three caches are filled in the same step, so an index means the same link in all of them.
  for (auto* list : {&intraConnections, &extraConnections}) {
    for (const Engine::Ref<OWNode>& n : *list) {
      if (!n) continue;
      _connections.push_back(n.Get());
      connectionRefs_.push_back(n);
      _connectionPairHashes.push_back(OWPairHash(this, n.Get()));
    }
  }
  dirty_ = false;
}

const std::vector<OWNode*>& OWNode::Connections() {
  // A node destroyed since the last build drops out on the next read; its memory may be gone, so
  // only the references are asked.
  bool stale = dirty_ || std::any_of(connectionRefs_.begin(), connectionRefs_.end(),
                                     [](const Engine::Ref<OWNode>& n) { return !n; });
  if (stale) Rebuild();
  return _connections;
}

const std::vector<int>& OWNode::ConnectionPairHashes() {
  // Called for its refresh, so that the hashes match the links even after a node was destroyed.
  Connections();
  return _connectionPairHashes;
}

OWNodeGroup* OWNode::Group() {
  // Only a group that was found is remembered; a node without one searches its parents again on
  // every call.
  if (_group) return _group.Get();
  OWNodeGroup* found = Owner().GetComponentInParent<OWNodeGroup>(true);
  _group = found;
  return found;
}

bool OWNode::IsConnected(const OWNode* node) const {
  return Contains(intraConnections, node) || Contains(extraConnections, node);
}

void OWNode::Connect(OWNode* node) {
  if (!node) return;
  // Each link is kept once, in the list that matches the two groups.
  if (node->Group() == Group()) {
    // An existing link returns before the event, so listeners do not re-plan for nothing.
    if (Contains(intraConnections, node)) return;
    intraConnections.emplace_back(node);
  } else {
    if (Contains(extraConnections, node)) return;
    extraConnections.emplace_back(node);
  }
  InvokeOnChanged();
}

void OWNode::Disconnect(OWNode* node) {
  // Both lists are always searched, as the groups may have changed since the link was made, and
  // the event is raised once at most.
  bool intra = RemoveFrom(intraConnections, node);
  bool extra = RemoveFrom(extraConnections, node);
  if (intra || extra) InvokeOnChanged();
}

void OWNode::InvokeOnChanged() {
  // Marked before the event, because a listener may plan a route at once and must read the new
  // links.
  dirty_ = true;
  OnChanged.Invoke();
}

void OWNode::Describe(Engine::TypeBuilder<OWNode>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("intraConnections", &OWNode::intraConnections)
      .Field("extraConnections", &OWNode::extraConnections)
      .Method("Connect", &OWNode::Connect)
      .Method("Disconnect", &OWNode::Disconnect)
      .Method("InvokeOnChanged", &OWNode::InvokeOnChanged)
      .Event("OnChanged", &OWNode::OnChanged);
}

void OWNodeReplacement::Describe(Engine::TypeBuilder<OWNodeReplacement>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("node", &OWNodeReplacement::node);
}

}  // namespace Lumora::Pathing
