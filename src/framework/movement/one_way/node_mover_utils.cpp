/*
 * Keeps one static set of tables that records which movers ride a segment and which mover holds it
 * exclusively, and searches routes through what is not held. Occupy and Free keep the holder map,
 * the ordered list and the hash multiset in step. A search consults only the hashes, so a held
 * segment disappears from its start node's links, while riding a segment has no effect on routes
 * and serves queueing alone. The tables have no lock, so calls must not overlap across threads.
 */
#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/transform.h"
#include "framework/movement/one_way/node_mover.h"
#include "framework/movement/pathfinding/path_findings.h"

namespace Lumora::Pathing::NodeMoverUtils {
namespace {

struct Tables {
  std::map<OWSegmentKey, std::vector<Engine::Ref<NodeMover>>> Riders;
  std::map<OWSegmentKey, Engine::Ref<NodeMover>> Occupancy;
  std::vector<std::pair<OWSegmentKey, OWSegment>> Occupied;
  // A multiset, because two segments may share a hash: freeing one must leave the other's entry in
  // place.
  std::unordered_multiset<int> OccupiedSegmentHashes;
  std::unordered_map<OWNode*, std::vector<OWNode*>> Cached_CurrentNeighbors;
  // Points at the lists inside the map above, whose elements stay put when it rehashes; the two
  // must be emptied together.
  std::vector<std::vector<OWNode*>*> Cached_CurrentNeighbors_BufferList;
  PathFindings::AStarCached<OWNode*> Cached_AStar;
};

Tables& tables() {
  static Tables t;
  return t;
}

Engine::Vector3 PosOf(const OWNode* n) { return n->GetTransform().position(); }

}  // namespace

const std::vector<OWNode*>& _findPathNeighbors_Cached(OWNode* n) {
  Tables& t = tables();
  auto [it, made] = t.Cached_CurrentNeighbors.try_emplace(n);
  std::vector<OWNode*>& list = it->second;
  if (made) t.Cached_CurrentNeighbors_BufferList.push_back(&list);
  if (list.empty()) {
    const std::vector<OWNode*>& links = n->Connections();
    // Both references see the same cache of the node, so hashes[i] belongs to links[i].
    const std::vector<int>& hashes = n->ConnectionPairHashes();
    for (std::size_t i = 0; i < links.size(); ++i)
      if (!t.OccupiedSegmentHashes.contains(hashes[i])) list.push_back(links[i]);
  }
  return list;
}

float GetDistance(OWNode* n1, OWNode* n2) {
  return Engine::Vector3::Distance(PosOf(n1), PosOf(n2));
}

// The neighbour lists are emptied first because segments may have been taken or freed since the
// last search. The search does not know who asks, so a mover's own held segments are closed to it
// as well. `path` may be null when only the answer matters.
bool FindPath(OWNode* from, OWNode* to, std::vector<OWNode*>* path) {
  Tables& t = tables();
  for (std::vector<OWNode*>* list : t.Cached_CurrentNeighbors_BufferList) list->clear();
  if (!from || !from->Alive() || !to || !to->Alive()) {
    if (path) path->clear();
    return false;
  }
  auto neighbours = [](OWNode* n, std::vector<OWNode*>& out) {
    const std::vector<OWNode*>& free = _findPathNeighbors_Cached(n);
    out.insert(out.end(), free.begin(), free.end());
  };
  return t.Cached_AStar.AStar_NonAlloc(from, to, neighbours, &GetDistance, nullptr, path);
}

// Nearest means by straight line from `position`, not by route length, and a full search is run
// for each node. Null entries fail FindPath and are skipped before their position is read; on a
// tie the earlier node stays.
OWNode* FindNearestPathableNode(Engine::Vector3 position, OWNode* target,
                                const std::vector<OWNode*>* nodes) {
  if (!nodes) return nullptr;
  OWNode* best = nullptr;
  float bestSqr = 0;
  for (OWNode* n : *nodes) {
    if (!FindPath(n, target, nullptr)) continue;
    float sqr = (PosOf(n) - position).sqrMagnitude();
    if (!best || sqr < bestSqr) best = n, bestSqr = sqr;
  }
  return best;
}

float FindPathLength(OWNode* from, OWNode* to) {
  std::vector<OWNode*>& route = PathFindings::GetCachedList<OWNode*>();
  if (!FindPath(from, to, &route)) return -1;
  float sum = 0;
  for (std::size_t i = 1; i < route.size(); ++i)
    sum += (PosOf(route[i]) - PosOf(route[i - 1])).sqrMagnitude();
  return sum;
}

void RideOn(NodeMover* mover, OWSegment seg) {
  auto& riders = tables().Riders[OWSegmentKey::Of(seg)];
  if (std::none_of(riders.begin(), riders.end(), [&](const auto& r) { return r.Get() == mover; }))
    riders.emplace_back(mover);
}

void RideOff(NodeMover* mover, const OWSegmentKey& seg) {
  auto it = tables().Riders.find(seg);
  if (it == tables().Riders.end()) return;
  // Raw lets a mover be matched even while it is being destroyed, and dead riders are swept out on
  // the way. The emptied entry stays, so GetRiders may return an empty list and not only null.
  std::erase_if(it->second, [&](const auto& r) { return r.Raw() == mover || !r; });
}

void RideOff(NodeMover* mover, OWSegment seg) { RideOff(mover, OWSegmentKey::Of(seg)); }

const std::vector<Engine::Ref<NodeMover>>* GetRiders(OWSegment seg) {
  return GetRiders(OWSegmentKey::Of(seg));
}

const std::vector<Engine::Ref<NodeMover>>* GetRiders(const OWSegmentKey& seg) {
  auto it = tables().Riders.find(seg);
  return it == tables().Riders.end() ? nullptr : &it->second;
}

bool Occupy(NodeMover* mover, OWNode* a, OWNode* b) { return Occupy(mover, OWSegment{a, b}); }

bool Occupy(NodeMover* mover, OWSegment seg) {
  Tables& t = tables();
  OWSegmentKey key = OWSegmentKey::Of(seg);
  auto held = t.Occupancy.find(key);
  if (held != t.Occupancy.end()) {
    // A living holder refuses every request, even one of its own.
    if (held->second) return false;
    // Its holder was destroyed without letting go: the segment is listed and hashed already.
    held->second = mover;
    return true;
  }
  t.Occupancy.emplace(key, mover);
  if (std::none_of(t.Occupied.begin(), t.Occupied.end(), [&](auto& o) { return o.first == key; }))
    t.Occupied.emplace_back(key, seg);
  t.OccupiedSegmentHashes.insert(OWPairHash(key));
  return true;
}

namespace {

void Free(Tables& t, std::map<OWSegmentKey, Engine::Ref<NodeMover>>::iterator held) {
  // Copied because erasing the entry destroys the key it refers to.
  OWSegmentKey key = held->first;
  t.Occupancy.erase(held);
  auto listed =
      std::find_if(t.Occupied.begin(), t.Occupied.end(), [&](auto& o) { return o.first == key; });
  if (listed == t.Occupied.end()) return;
  auto hash = t.OccupiedSegmentHashes.find(OWPairHash(key));
  // Erasing by iterator removes a single copy; erasing by value would also drop those of other
  // segments with the same hash.
  if (hash != t.OccupiedSegmentHashes.end()) t.OccupiedSegmentHashes.erase(hash);
  t.Occupied.erase(listed);
}

}  // namespace

bool Release(NodeMover* mover, OWSegment seg) {
  Tables& t = tables();
  auto held = t.Occupancy.find(OWSegmentKey::Of(seg));
  // Only the current holder can release; for another mover or a free segment nothing changes.
  if (held == t.Occupancy.end() || held->second.Get() != mover) return false;
  Free(t, held);
  return true;
}

void ReleaseAll(const NodeMover* mover) {
  Tables& t = tables();
  for (auto held = t.Occupancy.begin(); held != t.Occupancy.end();) {
    // The successor is taken first, since Free invalidates `held` but no other iterator of the
    // map.
    auto next = std::next(held);
    if (held->second.Raw() == mover) Free(t, held);
    held = next;
  }
}

bool IsOccupied(int hash) { return tables().OccupiedSegmentHashes.contains(hash); }

bool IsOccupied(OWSegment seg) {
  auto held = tables().Occupancy.find(OWSegmentKey::Of(seg));
  // A destroyed holder does not count, in line with Occupy, which lets another mover take its
  // segment over.
  return held != tables().Occupancy.end() && held->second;
}

bool IsOccupied(OWSegment seg, const NodeMover* mover) {
  auto held = tables().Occupancy.find(OWSegmentKey::Of(seg));
  // The middle test keeps a null `mover` from matching a holder that was destroyed.
  return held != tables().Occupancy.end() && held->second && held->second.Get() == mover;
}

void GetOccupiedConnections(OWNode* from, std::vector<OWNode*>& cached) {
  cached.clear();
  for (auto& [key, seg] : tables().Occupied)
    if (seg.first == from) cached.push_back(seg.second);
}

namespace {

Engine::Generator<OWNode*> OccupiedFrom(OWNode* from) {
  // Indexing the table afresh at every step lets it grow while the generator is suspended; a
  // stored iterator could dangle after a reallocation.
  for (std::size_t i = 0; i < tables().Occupied.size(); ++i) {
    const OWSegment& seg = tables().Occupied[i].second;
    if (seg.first == from) co_yield seg.second;
  }
}

}  // namespace

Engine::LazySequence<OWNode*> GetOccupiedConnections(OWNode* from) {
  return Engine::LazySequence<OWNode*>::Of(&OccupiedFrom, from);
}

void Reset() {
  Tables& t = tables();
  t.Riders.clear();
  t.Occupancy.clear();
  t.Occupied.clear();
  t.OccupiedSegmentHashes.clear();
  t.Cached_CurrentNeighbors.clear();
  t.Cached_CurrentNeighbors_BufferList.clear();
}

}  // namespace Lumora::Pathing::NodeMoverUtils
