/*
 * Turns a walk over the node graph into a chain of single straight moves. ContinueNodeMove plans
 * from LastAt to CurrTo but starts only the first step; its completion reaches OnSegmentMoved,
 * which advances LastAt and plans again until the two are equal. A change of the node being walked
 * to restarts the plan from LastAt. Meanwhile OnUpdate gives up finished segments that the mover's
 * back has cleared, and pauses or resumes the move by comparing it with the riders registered in
 * NodeMoverUtils.
 */
#include "framework/movement/one_way/node_mover.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "framework/core/scene/timed_routines.h"
#include "framework/movement/pathfinding/path_findings.h"

namespace Lumora::Pathing {

using Engine::Vector3;

namespace {

Vector3 PosOf(const OWNode* n) { return n->GetTransform().position(); }

}  // namespace

// The mover is not placed on `from`: the plan begins there, but the first move runs from where the
// mover stands to the route's second node.
void NodeMover::MoveNodes(OWNode* from, OWNode* to, std::shared_ptr<MoveParams> moveParams) {
  CurrFrom = from;
  LastAt = from;
  CurrTo = to;
  CurrParams = moveParams;
  ContinueNodeMove(std::move(moveParams));
}

void NodeMover::MoveToNode(OWNode* node, std::shared_ptr<MoveParams> moveParams) {
  if (node) MoveTo(PosOf(node), std::move(moveParams));
}

// `segment` and `factor` are handed to GetNearestPoint; when that finds no point, the mover heads
// for the group's own position.
void NodeMover::MoveToGroup(OWNodeGroup* group, OWSegment& segment, float& factor,
                            std::shared_ptr<MoveParams> moveParams) {
  if (!group) return;
  Vector3 nearest;
  if (group->GetNearestPoint(GetTransform().position(), nearest, segment, factor))
    MoveTo(nearest, std::move(moveParams));
  else
    MoveTo(group->GetTransform().position(), std::move(moveParams));
}

void NodeMover::SnapToNode(OWNode* node) {
  // CurrTo is left alone, so a later RetryCurrentNodeMove plans from this node.
  LastAt = node;
  if (node) GetTransform().SetPosition(PosOf(node));
}

void NodeMover::SnapToGroup(OWNodeGroup* group) {
  if (!group) return;
  if (OWNode* nearest = group->GetNearestNode(GetTransform().position())) SnapToNode(nearest);
}

void NodeMover::RetryCurrentNodeMove() {
  if (!CurrTo || !LastAt) return;
  ClearMove();
  ContinueNodeMove(CurrParams);
}

void NodeMover::Stop() {
  SimpleMover::Stop();
  // With CurrTo null, a later retry or node change returns before planning; LastAt is kept.
  CurrFrom = nullptr;
  CurrTo = nullptr;
  StopRetry();
  UnlistenAll();
}

void NodeMover::StopRetry() {
  _continueRoutine.Stop();
  _continueRoutine = {};
  waitingForRetry_ = false;
}

void NodeMover::Listen(OWNode* node) {
  if (!node) return;
  for (const auto& n : ListeningNodes)
    if (n.Get() == node) return;
  node->OnChanged.Add(this, &NodeMover::OnANodeChanged);
  ListeningNodes.emplace_back(node);
}

void NodeMover::Unlisten(OWNode* node) {
  // Raw still matches an entry whose node was destroyed, so the entry can be erased; the event is
  // touched only while the node lives.
  auto it = std::find_if(ListeningNodes.begin(), ListeningNodes.end(),
                         [&](const auto& n) { return n.Raw() == node; });
  if (it == ListeningNodes.end()) return;
  if (*it) (*it)->OnChanged.Remove(this, &NodeMover::OnANodeChanged);
  ListeningNodes.erase(it);
}

void NodeMover::UnlistenAll() {
  for (const auto& n : ListeningNodes)
    if (n) n->OnChanged.Remove(this, &NodeMover::OnANodeChanged);
  ListeningNodes.clear();
}

void NodeMover::ContinueNodeMove(std::shared_ptr<MoveParams> moveParams) {
  if (!IsActiveAndEnabled() || !LastAt || !CurrTo) return;
  StopRetry();
  std::vector<OWNode*>& route = PathFindings::GetCachedList<OWNode*>();
  bool found = NodeMoverUtils::FindPath(LastAt.Get(), CurrTo.Get(), &route) && !route.empty();
  // The replacement is tried only after the plain search fails, and only as a start: the walk then
  // heads for the second node of the replacement's route.
  if (!found && smartMoveOnNoPath) {
    auto* replacement = LastAt->Owner().GetComponent<OWNodeReplacement>();
    if (replacement && replacement->node)
      found =
          NodeMoverUtils::FindPath(replacement->node.Get(), CurrTo.Get(), &route) && !route.empty();
  }
  OWNode* start = LastAt.Get();
  OWNode* next = nullptr;
  if (found) {
    start = route.front();
    // A one-node route makes start and next the same node, so the mover simply walks onto it.
    next = route.size() > 1 ? route[1] : route.front();
    latestPath_ = route;
  }
  if (!start || !next) {
    _currSegmentMoveParam = moveParams;
    waitingForRetry_ = true;
    _continueRoutine = ObjectExtensions::TovelWait(*this, nullptr, [this] {
      waitingForRetry_ = false;
      ContinueNodeMove(_currSegmentMoveParam);
    });
    return;
  }
  Listen(next);
  OWSegment segment{start, next};
  if (!passThrough) NodeMoverUtils::RideOn(this, segment);
  latestSegment_ = segment;
  latestKey_ = OWSegmentKey::Of(segment);
  latestFrom_ = start;
  latestTo_ = next;

  std::function<void()> onStart;
  // The callback is taken out of the caller's own object, which later segments and re-plans pass
  // on again, so it is handed over once per walk.
  if (moveParams) onStart = std::exchange(moveParams->onStart, nullptr);  // the first segment's
  _currSegmentMoveParam = moveParams;
  _currSegment = segment;
  MoveParams& p = *_cachedNodeToDirectMoveParams;
  p.label = moveParams ? moveParams->label : std::string();
  p.onStart = std::move(onStart);
  p.onKill = [this, segment, moveParams] { OnSegmentKilled(segment, moveParams); };
  p.onComplete = [this, moveParams] { OnSegmentMoved(moveParams); };
  SetCurrentDistance(0);  // a segment move starts where the mover stands
  // After a re-plan with 4 units left of a 10-unit segment the offset is 10 - 4 = 6, so queueing
  // still sees the mover at 6. A mover standing 12 away from the end gets 0 instead of a negative
  // offset.
  queueOffset_ = std::max(0.0f, NodeMoverUtils::GetDistance(start, next) -
                                    Vector3::Distance(GetTransform().position(), PosOf(next)));
  MoveTo(PosOf(next), _cachedNodeToDirectMoveParams);
  // If MoveTo finishes at once, OnSegmentMoved may already have started the next segment, whose
  // pause state must not be touched from here.
  if (latestSegment_ != segment || !IsMoving()) return;  // it stood there already
  // A mover held behind another stays held whatever starts its next move, and one that starts
  // behind another waits before its first step.
  if (!passThrough && !chainPaused_ && Blocked()) chainPaused_ = true;
  if (chainPaused_) _currTween.Pause();
}

void NodeMover::OnSegmentMoved(std::shared_ptr<MoveParams> moveParams) {
  OWSegment done = latestSegment_;
  Unlisten(done.second);
  ++segmentsCompleted_;
  // The finished segment stays registered until the mover's back has left it, so followers keep
  // their distance across the node. A segment walked twice is listed once.
  if (!HasTrail(latestKey_)) prevSegments_.push_back(Trail{done, latestKey_, latestTo_});
  LastAt = latestTo_;
  SetCurrentDistance(0);
  queueOffset_ = 0;
  // LastAt is already the reached node when the callback runs. If it returns true, nothing more is
  // planned and completion is not reported; if it calls Stop and returns false, ContinueNodeMove
  // ends at its check of CurrTo.
  if (moveParams && moveParams->onSegmentCompleted && moveParams->onSegmentCompleted(done)) return;
  if (LastAt != CurrTo) return ContinueNodeMove(std::move(moveParams));
  UnlistenAll();
  if (moveParams) moveParams->InvokeComplete();
}

void NodeMover::OnSegmentKilled(OWSegment segment, std::shared_ptr<MoveParams> moveParams) {
  Unlisten(segment.second);
  // Once the segment is completed LastAt equals its end, so a kill that comes after completion is
  // not passed on.
  if (moveParams && segment.second != LastAt.Get()) moveParams->InvokeKill();
}

// The straight line covers trails older than the last segment: 0.1 into the current one, a trail
// whose end lies 2 away still gives 2. The end node must be alive, since its position is read.
float NodeMover::GetDistanceFromPrevSegment(const OWSegment& prevSeg) const {
  return std::max(QueueDistance(),
                  Vector3::Distance(GetTransform().position(), PosOf(prevSeg.second)));
}

bool NodeMover::HasTrail(const OWSegmentKey& key) const {
  return std::any_of(prevSegments_.begin(), prevSegments_.end(),
                     [&](const Trail& t) { return t.key == key; });
}

std::vector<OWSegment> NodeMover::PrevSegments() const {
  std::vector<OWSegment> segments;
  for (const Trail& t : prevSegments_) segments.push_back(t.segment);
  return segments;
}

bool NodeMover::Behind(const NodeMover& rider) const {
  if (rider.latestKey_ != latestKey_) return false;
  // Equal distances are settled by sibling index, the lower one yielding, so that two movers side
  // by side do not both wait for each other.
  if (QueueDistance() != rider.QueueDistance()) return QueueDistance() < rider.QueueDistance();
  return GetTransform().GetSiblingIndex() < rider.GetTransform().GetSiblingIndex();
}

bool NodeMover::Blocked() const {
  const auto* riders = NodeMoverUtils::GetRiders(latestKey_);
  if (!riders) return false;
  const OWSegmentKey& key = latestKey_;
  for (const Engine::Ref<NodeMover>& ref : std::vector<Engine::Ref<NodeMover>>(*riders)) {
    const NodeMover* rider = ref.Get();
    if (!rider || rider == this) continue;
    if (Behind(*rider)) {
      // With the default length, a rider at 3 has its back at 2.2: a mover at 2.1 reaches 2.3 and
      // is blocked, one at 1.9 reaches 2.1 and is not.
      if (QueueDistance() + length.x >= rider->QueueDistance() - rider->length.y) return true;
      continue;
    }
    // This rider has gone on to another segment but its back may still lie here. If it is 0.3 past
    // the end of a 5-unit segment, its back is at 5 + 0.3 - 0.8 = 4.5.
    if (rider->HasTrail(key) &&
        QueueDistance() + length.x >=
            QueueLength() + rider->GetDistanceFromPrevSegment(latestSegment_) - rider->length.y)
      return true;
  }
  return false;
}

void NodeMover::OnUpdate() {
  SimpleMover::OnUpdate();
  // Going backwards keeps the indices still to be visited valid after an erase.
  for (std::size_t i = prevSegments_.size(); i-- > 0;) {
    const Trail& t = prevSegments_[i];
    // A trail whose end node was destroyed is given up at once; testing `end` first keeps the
    // distance from reading a dead node.
    if (t.end && GetDistanceFromPrevSegment(t.segment) < length.y) continue;
    NodeMoverUtils::RideOff(this, t.key);
    prevSegments_.erase(prevSegments_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (passThrough || !latestFrom_ || !latestTo_) return;
  bool blocked = Blocked();
  // Only a change of state acts, so a move paused elsewhere is not resumed here while chainPaused_
  // is false.
  if (blocked && !chainPaused_) {
    chainPaused_ = true;
    PauseMove();
  } else if (!blocked && chainPaused_) {
    chainPaused_ = false;
    ResumeMove();
  }
}

void NodeMover::OnDrawGizmos() {
  const Engine::Transform& t = GetTransform();
  Engine::DebugDraw::SetGizmoColor(Engine::Color(1, 0.8f, 0.2f, 1));
  Engine::DebugDraw::GizmoLine(t.position() + t.forward() * length.x,
                               t.position() - t.forward() * length.y);
}

void NodeMover::OnDestroy() {
  UnlistenAll();
  // This frees held segments only. Rider entries are references that read as null once the mover
  // is gone; Blocked skips them and the next RideOff on that segment removes them.
  NodeMoverUtils::ReleaseAll(this);
  SimpleMover::OnDestroy();
}

void NodeMover::Describe(Engine::TypeBuilder<NodeMover>& type) {
  type.Base<SimpleMover>()
      .Constructor<>()
      .Field("length", &NodeMover::length)
      .Field("passThrough", &NodeMover::passThrough)
      .Field("smartMoveOnNoPath", &NodeMover::smartMoveOnNoPath)
      .Property("IsWaitingForPathRetry", &NodeMover::IsWaitingForPathRetry)
      .Property("ChainPaused", &NodeMover::ChainPaused)
      .Property("SegmentsCompleted", &NodeMover::SegmentsCompleted)
      .Method("MoveNodes", &NodeMover::MoveNodes)
      .Method("SnapToNode", &NodeMover::SnapToNode)
      .Method("SnapToGroup", &NodeMover::SnapToGroup)
      .Method("ClearLastAt", &NodeMover::ClearLastAt)
      .Method("RetryCurrentNodeMove", &NodeMover::RetryCurrentNodeMove)
      .Method("_EditorStop", &NodeMover::_editorStop);
}

}  // namespace Lumora::Pathing
