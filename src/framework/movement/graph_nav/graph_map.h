#pragma once
// A small undirected navigation graph laid out in a scene: marker nodes below a map component
// and the edges that join them. Baking freezes the node positions into a plain graph, which
// finds routes (cached per pair, served for both directions) as polylines either way.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/movement/pathing/processed_linear_path.h"

namespace Lumora::GraphNav {

// Marks a node; its world position at bake time is the node's.
class Node : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<Node>& type);
};

struct Edge {
  Engine::Ref<Node> node1, node2;
  static void Describe(Engine::TypeBuilder<Edge>& type);
};

struct NodeData {
  Engine::Vector3 position;
};

// Unordered: (a, b) equals (b, a).
struct NodePair {
  NodeData* node1 = nullptr;
  NodeData* node2 = nullptr;
  NodeData* GetOther(const NodeData* of) const;
  bool operator==(const NodePair& o) const;
};

struct NodePairHash {
  std::size_t operator()(const NodePair& p) const;
};

struct EdgeData {
  EdgeData(NodePair pair);
  NodePair pair;
  float length;
};

class GraphPath {
 public:
  GraphPath(NodeData* n1, NodeData* n2, std::vector<NodeData*> nodes);
  Pathing::ProcessedLinearPath& GetProcessedPath(bool reversed) const;
  // From n1 when `from` is n1, else from n2.
  Pathing::ProcessedLinearPath& GetProcessedPath(const NodeData* from) const;

  NodeData* n1;
  NodeData* n2;
  std::vector<NodeData*> nodes;

 private:
  std::unique_ptr<Pathing::ProcessedLinearPath> processed12, processed21;
};

class GraphMapData {
 public:
  GraphMapData(const std::vector<Node*>& ns, const std::vector<Edge>& es);
  GraphMapData(const GraphMapData&) = delete;
  GraphMapData& operator=(const GraphMapData&) = delete;

  // Null, with an error, for a node not in the map; null without a route.
  std::shared_ptr<GraphPath> GetPath(NodeData* n1, NodeData* n2);

  std::unordered_map<const Node*, NodeData*> nodeDict;
  std::unordered_map<const NodeData*, Node*> nodeDictRev;
  std::vector<NodeData*> nodes;
  std::vector<EdgeData*> edges;  // shortest first
  std::unordered_map<NodePair, EdgeData*, NodePairHash> edgesDict;
  std::unordered_map<const NodeData*, std::vector<EdgeData*>> map;  // shortest first

 private:
  std::shared_ptr<GraphPath> CalculatePath(NodeData* n1, NodeData* n2);
  // The other end of each edge of n, shortest edge first (null for an edge that is not n's).
  Engine::LazySequence<NodeData*> GetNeighbors(NodeData* n) const;
  // The same ends in a reused list, valid until the next call.
  const std::vector<NodeData*>& GetNeighbors_List(NodeData* n) const;
  float TraverseCost(NodeData* curr, NodeData* next) const;
  static float ManhattanDistance(const NodeData* n1, const NodeData* n2);
  static bool CompareEdge(const EdgeData* x, const EdgeData* y);

  std::vector<std::unique_ptr<NodeData>> ownedNodes_;
  std::vector<std::unique_ptr<EdgeData>> ownedEdges_;
  std::unordered_map<NodePair, std::shared_ptr<GraphPath>, NodePairHash> cachedPath;
};

class GraphMap : public Engine::Component {
 public:
  // Every node on this object and below it, inactive ones too, with the edges.
  std::unique_ptr<GraphMapData> Bake() const;
  static void Describe(Engine::TypeBuilder<GraphMap>& type);

  std::vector<Edge> edges;
};

}  // namespace Lumora::GraphNav
