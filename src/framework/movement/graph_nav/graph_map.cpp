/*
 * Turns scene nodes and edges into a plain graph and answers route requests on it. Baking copies
 * each node's position and indexes every edge under both its ends, then GetPath checks the pair
 * cache and runs a search over those indexes on a miss. A found route becomes a GraphPath holding
 * one polyline per direction, so a single cache entry serves both ways. The searches share static
 * scratch lists, so two of them must not run at the same time, even on different maps.
 */
#include "framework/movement/graph_nav/graph_map.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/movement/pathfinding/path_findings.h"
#include "framework/util/array_utils.h"

namespace Lumora::GraphNav {

using Engine::Vector3;

namespace {

std::vector<NodeData*>& CachedNodePath() {
  static std::vector<NodeData*> list;
  return list;
}

std::unique_ptr<Pathing::ProcessedLinearPath> Through(std::vector<Vector3> points) {
  return std::make_unique<Pathing::ProcessedLinearPath>(Pathing::LinearPath{std::move(points)});
}

}  // namespace

NodeData* NodePair::GetOther(const NodeData* of) const {
  if (of == node1) return node2;
  if (of == node2) return node1;
  return nullptr;
}

bool NodePair::operator==(const NodePair& o) const {
  return (node1 == o.node1 && node2 == o.node2) || (node1 == o.node2 && node2 == o.node1);
}

// Xor ignores order, which the hash needs because (a, b) and (b, a) compare equal. A pair of one
// node with itself hashes to 0, and equality still tells such pairs apart.
std::size_t NodePairHash::operator()(const NodePair& p) const {
  std::hash<const void*> h;
  return h(p.node1) ^ h(p.node2);  // the same either way round
}

EdgeData::EdgeData(NodePair pair)
    : pair(pair), length(Vector3::Distance(pair.node1->position, pair.node2->position)) {}

GraphPath::GraphPath(NodeData* n1, NodeData* n2, std::vector<NodeData*> ns)
    : n1(n1), n2(n2), nodes(std::move(ns)) {
  std::vector<Vector3> points;
  // Reads the member, since ns has already been moved from.
  for (const NodeData* n : nodes) points.push_back(n->position);
  processed12 = Through(points);
  std::reverse(points.begin(), points.end());
  processed21 = Through(points);
}

Pathing::ProcessedLinearPath& GraphPath::GetProcessedPath(bool reversed) const {
  return reversed ? *processed21 : *processed12;
}

Pathing::ProcessedLinearPath& GraphPath::GetProcessedPath(const NodeData* from) const {
  return from == n1 ? *processed12 : *processed21;
}

// A null edge sorts before any real one, and two nulls count as equal, which keeps this a strict
// ordering that the sorts can rely on.
bool GraphMapData::CompareEdge(const EdgeData* x, const EdgeData* y) {
  if (!x || !y) return !x && y;
  return x->length < y->length;
}

GraphMapData::GraphMapData(const std::vector<Node*>& ns, const std::vector<Edge>& es) {
  for (Node* n : ns) {
    if (!n || nodeDict.contains(n)) continue;
    // Each node is allocated on its own, so the raw pointers in the indexes stay valid while the
    // owning vector grows.
    ownedNodes_.push_back(std::make_unique<NodeData>(NodeData{n->GetTransform().position()}));
    NodeData* data = ownedNodes_.back().get();
    nodeDict[n] = data;
    nodeDictRev[data] = n;
    nodes.push_back(data);
    // Creates an empty edge list, so that map.at does not throw for a node without edges.
    map[data];
  }
  for (const Edge& e : es) {
    if (!e.node1 || !e.node2) continue;
    auto a = nodeDict.find(e.node1.Get()), b = nodeDict.find(e.node2.Get());
    if (a == nodeDict.end() || b == nodeDict.end()) continue;  // not below the map
    NodePair pair{a->second, b->second};
    // The first edge between two nodes wins; a repeat is dropped, also when its ends are swapped.
    if (edgesDict.contains(pair)) continue;
    ownedEdges_.push_back(std::make_unique<EdgeData>(pair));
    EdgeData* edge = ownedEdges_.back().get();
    edges.push_back(edge);
    edgesDict[pair] = edge;
    map[pair.node1].push_back(edge);
    // An edge from a node to itself is listed once, not twice.
    if (pair.node2 != pair.node1) map[pair.node2].push_back(edge);
  }
  std::stable_sort(edges.begin(), edges.end(), &CompareEdge);
  for (auto& [node, list] : map) std::stable_sort(list.begin(), list.end(), &CompareEdge);
}

std::shared_ptr<GraphPath> GraphMapData::GetPath(NodeData* n1, NodeData* n2) {
  if (!nodeDictRev.contains(n1) || !nodeDictRev.contains(n2)) {
    Engine::Log::Error("Either node are not in the map");
    return nullptr;
  }
  NodePair pair{n1, n2};
  auto cached = cachedPath.find(pair);
  // A pair without a route is stored as null and searched again on the next request. A hit may
  // have been built for the opposite direction, so callers should pick the polyline by its start
  // node.
  if (cached != cachedPath.end() && cached->second) return cached->second;
  std::shared_ptr<GraphPath> path = CalculatePath(n1, n2);
  cachedPath[pair] = path;
  return path;
}

std::shared_ptr<GraphPath> GraphMapData::CalculatePath(NodeData* n1, NodeData* n2) {
  std::vector<NodeData*>& route = CachedNodePath();
  bool found = PathFindings::Search<NodeData*>(
      n1, [n2](NodeData* n) { return n == n2; },
      [this](NodeData* n, std::vector<NodeData*>& out) {
        const std::vector<NodeData*>& around = GetNeighbors_List(n);
        // Copied out at once, because the next neighbour request overwrites the cached list.
        out.insert(out.end(), around.begin(), around.end());
      },
      [this](NodeData* a, NodeData* b) { return TraverseCost(a, b); },
      [n2](NodeData* n) { return ManhattanDistance(n, n2); }, &route);
  if (!found) return nullptr;
  // GraphPath takes its own copy of the route, which leaves the shared list free for the next
  // search.
  return std::make_shared<GraphPath>(n1, n2, route);
}

namespace {

constexpr int kNeighboursList = 198745198;  // this call site's slot in the shared list cache

Engine::Generator<NodeData*> Ends(const std::vector<EdgeData*>* edges, NodeData* n) {
  for (std::size_t i = 0; i < edges->size(); ++i) {
    const NodePair& pair = (*edges)[i]->pair;
    co_yield pair.node1 == n ? pair.node2 : pair.node2 == n ? pair.node1 : nullptr;
  }
}

}  // namespace

Engine::LazySequence<NodeData*> GraphMapData::GetNeighbors(NodeData* n) const {
  // The sequence reads the edge list through a pointer, so the map must outlive it.
  return Engine::LazySequence<NodeData*>::Of(&Ends, &map.at(n), n);
}

const std::vector<NodeData*>& GraphMapData::GetNeighbors_List(NodeData* n) const {
  auto others =
      map.at(n) | std::views::transform([n](const EdgeData* e) { return e->pair.GetOther(n); });
  return ArrayUtils::ToCachedList(others, kNeighboursList);
}

float GraphMapData::TraverseCost(NodeData* curr, NodeData* next) const {
  // Throws for two nodes without a common edge; the search only asks about neighbours, which come
  // from edges.
  return edgesDict.at(NodePair{curr, next})->length;
}

// Sums the axis distances: from (1, 0, 2) to (4, 0, -2) it gives 3 + 0 + 4 = 7, where the straight
// line is 5.
float GraphMapData::ManhattanDistance(const NodeData* n1, const NodeData* n2) {
  Vector3 d = n1->position - n2->position;
  return std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z);
}

std::unique_ptr<GraphMapData> GraphMap::Bake() const {
  return std::make_unique<GraphMapData>(Owner().GetComponentsInChildren<Node>(true), edges);
}

void Node::Describe(Engine::TypeBuilder<Node>& type) {
  type.Base<Engine::Component>().Constructor<>();
}

void Edge::Describe(Engine::TypeBuilder<Edge>& type) {
  type.Name("Lumora.GraphNav.Edge")
      .Attr("Serializable")
      .Constructor<>()
      .Field("node1", &Edge::node1)
      .Field("node2", &Edge::node2);
}

void GraphMap::Describe(Engine::TypeBuilder<GraphMap>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("edges", &GraphMap::edges);
}

}  // namespace Lumora::GraphNav
