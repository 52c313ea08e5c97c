#pragma once
// A mover that walks a one-way node graph one segment at a time, re-planning at every node and
// queueing behind other movers on shared segments: each frame it pauses while its front has
// caught up with the back of a mover ahead, and resumes when the gap opens. With no route it
// tries again every frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/vector.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/movement/movers/simple_mover.h"
#include "framework/movement/one_way/ow_node.h"
#include "framework/movement/one_way/ow_node_group.h"

namespace Lumora::Pathing {

class NodeMover : public SimpleMover {
 public:
  class MoveParams : public SimpleMover::MoveParams {
   public:
    // True halts the walk at the node that ends the segment.
    std::function<bool(OWSegment)> onSegmentCompleted;
  };

  void MoveNodes(OWNode* from, OWNode* to, std::shared_ptr<MoveParams> moveParams = nullptr);
  void MoveToNode(OWNode* node, std::shared_ptr<MoveParams> moveParams = nullptr);
  void MoveToGroup(OWNodeGroup* group, OWSegment& segment, float& factor,
                   std::shared_ptr<MoveParams> moveParams = nullptr);
  void SnapToNode(OWNode* node);
  void SnapToGroup(OWNodeGroup* group);
  void ClearLastAt() { LastAt = nullptr; }
  void RetryCurrentNodeMove();
  void Stop() override;
  void _editorStop() { Stop(); }
  void OnANodeChanged() { RetryCurrentNodeMove(); }
  // How far the mover has gone past the end of that segment.
  float GetDistanceFromPrevSegment(const OWSegment& prevSeg) const;

  bool IsWaitingForPathRetry() const { return waitingForRetry_; }
  bool ChainPaused() const { return chainPaused_; }
  int SegmentsCompleted() const { return segmentsCompleted_; }
  const OWSegment& LatestSegment() const { return latestSegment_; }
  // Completed segments on which the mover's back may still lie.
  std::vector<OWSegment> PrevSegments() const;
  const std::vector<OWNode*>& LatestPath() const { return latestPath_; }

  // The mover's reach along its forward: from its front to its back.
  void OnDrawGizmos() override;

  static void Describe(Engine::TypeBuilder<NodeMover>& type);

  Engine::Vector2 length{0.2f, 0.8f};  // the front's reach ahead, the back's behind
  bool passThrough = false;
  bool smartMoveOnNoPath = false;
  Engine::Ref<OWNode> CurrFrom, LastAt, CurrTo;
  std::shared_ptr<MoveParams> CurrParams;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ContinueNodeMove(std::shared_ptr<MoveParams> moveParams);
  void OnSegmentMoved(std::shared_ptr<MoveParams> moveParams);
  void OnSegmentKilled(OWSegment segment, std::shared_ptr<MoveParams> moveParams);
  void Listen(OWNode* node);
  void Unlisten(OWNode* node);
  void UnlistenAll();
  void StopRetry();
  // How far along the segment the mover stands: a move that starts part way along it (after a
  // re-plan) counts from the segment's start, not from where that move began.
  float QueueDistance() const { return queueOffset_ + CurrentDistance(); }
  float QueueLength() const { return queueOffset_ + CurrentLength(); }
  bool Behind(const NodeMover& rider) const;
  bool HasTrail(const OWSegmentKey& key) const;
  bool Blocked() const;

  std::vector<Engine::Ref<OWNode>> ListeningNodes;
  int segmentsCompleted_ = 0;
  std::vector<OWNode*> latestPath_;
  OWSegment latestSegment_{nullptr, nullptr};
  OWSegmentKey latestKey_;  // compared by other movers, whose view of its nodes may be stale
  Engine::Ref<OWNode> latestFrom_, latestTo_;
  struct Trail {
    OWSegment segment;
    OWSegmentKey key;
    Engine::Ref<OWNode> end;  // to see it destroyed
  };
  std::vector<Trail> prevSegments_;
  bool chainPaused_ = false;
  Engine::RoutineHandle _continueRoutine;
  bool waitingForRetry_ = false;
  float queueOffset_ = 0;  // the segment's length ahead of where the move in progress began
  OWSegment _currSegment{nullptr, nullptr};
  std::shared_ptr<MoveParams> _currSegmentMoveParam;
  std::shared_ptr<MoveParams> _cachedNodeToDirectMoveParams = std::make_shared<MoveParams>();
};

// The bookkeeping that all node movers share: riders per segment, exclusive holders, and the
// route search that avoids held segments.
namespace NodeMoverUtils {

bool FindPath(OWNode* from, OWNode* to, std::vector<OWNode*>* path);
float GetDistance(OWNode* n1, OWNode* n2);
// The node's links that no one holds, worked out once a search (the list is refilled while it is
// empty); valid until the next search.
const std::vector<OWNode*>& _findPathNeighbors_Cached(OWNode* n);
OWNode* FindNearestPathableNode(Engine::Vector3 position, OWNode* target,
                                const std::vector<OWNode*>* nodes);
// The sum of squared step lengths, or -1 without a route.
float FindPathLength(OWNode* from, OWNode* to);

void RideOn(NodeMover* mover, OWSegment seg);
void RideOff(NodeMover* mover, OWSegment seg);
void RideOff(NodeMover* mover, const OWSegmentKey& seg);
// The movers registered on the segment, or null.
const std::vector<Engine::Ref<NodeMover>>* GetRiders(OWSegment seg);
const std::vector<Engine::Ref<NodeMover>>* GetRiders(const OWSegmentKey& seg);

bool Occupy(NodeMover* mover, OWNode* a, OWNode* b);
bool Occupy(NodeMover* mover, OWSegment seg);
bool Release(NodeMover* mover, OWSegment seg);
bool IsOccupied(int hash);
bool IsOccupied(OWSegment seg);
bool IsOccupied(OWSegment seg, const NodeMover* mover);
// Frees every segment the mover holds; a mover that is destroyed lets go of its segments.
void ReleaseAll(const NodeMover* mover);
// The far ends of the held segments that leave `from`, in the order they were taken; read afresh
// at every enumeration.
Engine::LazySequence<OWNode*> GetOccupiedConnections(OWNode* from);
void GetOccupiedConnections(OWNode* from, std::vector<OWNode*>& cached);

// Forgets riders, holders and cached neighbours; for tests.
void Reset();

}  // namespace NodeMoverUtils

}  // namespace Lumora::Pathing
