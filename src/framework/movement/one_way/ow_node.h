#pragma once
// A node of a one-way graph laid out in a scene: its links lead out of it and may be walked in
// that direction only. Links to nodes of its own group and of other groups are kept apart; the
// union is cached with a hash of each (this, that) pair, which the walkers use to tell occupied
// segments.

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora::Pathing {

class OWNodeGroup;
class OWNode;

using OWSegment = std::pair<OWNode*, OWNode*>;

// A segment by the ids of its nodes, which stays a valid key after either is destroyed.
struct OWSegmentKey {
  Engine::ObjectId a, b;
  static OWSegmentKey Of(const OWSegment& s);
  bool operator==(const OWSegmentKey&) const = default;
  bool operator<(const OWSegmentKey& o) const;
};

// Order-dependent: (a, b) and (b, a) hash apart.
int OWPairHash(const OWNode* a, const OWNode* b);
// The same from the nodes' ids, for a segment whose nodes may be gone.
int OWPairHash(const OWSegmentKey& key);

class OWNode : public Engine::Component {
 public:
  std::vector<Engine::Ref<OWNode>>& IntraConnections() { return intraConnections; }
  std::vector<Engine::Ref<OWNode>>& ExtraConnections() { return extraConnections; }
  // Intra links, then extra links; destroyed nodes are left out.
  const std::vector<OWNode*>& Connections();
  const std::vector<int>& ConnectionPairHashes();
  OWNodeGroup* Group();

  bool IsConnected(const OWNode* node) const;
  void Connect(OWNode* node);
  void Disconnect(OWNode* node);
  void InvokeOnChanged();

  // Raised after every change of this node's links; each walker heading here subscribes.
  Engine::Event<> OnChanged;

  static void Describe(Engine::TypeBuilder<OWNode>& type);

  std::vector<Engine::Ref<OWNode>> intraConnections;
  std::vector<Engine::Ref<OWNode>> extraConnections;

 private:
  void Rebuild();

  bool dirty_ = true;
  std::vector<OWNode*> _connections;
  std::vector<Engine::Ref<OWNode>> connectionRefs_;  // the same, to see one destroyed
  std::vector<int> _connectionPairHashes;
  Engine::Ref<OWNodeGroup> _group;
};

// Marks a field that the editor fills by picking a node; nothing at run time.
struct OWNodePickerAttribute {};

// Placed on a node: where a walker starts instead when no route leaves that node.
class OWNodeReplacement : public Engine::Component {
 public:
  Engine::Ref<OWNode> node;
  static void Describe(Engine::TypeBuilder<OWNodeReplacement>& type);
};

}  // namespace Lumora::Pathing
