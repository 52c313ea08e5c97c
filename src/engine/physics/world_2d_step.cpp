// Keeping the 2D world in step with the scene's transforms, and the fixed step itself.

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

// The limit is on the squared distance, so points closer than 0.00001 units count as equal.
bool Near(const b2Vec2& a, const b2Vec2& b) { return b2DistanceSquared(a, b) < 1e-10f; }

unsigned Flags(const Rigidbody2D& body) { return static_cast<unsigned>(body.constraints()); }

}  // namespace

// Bodies are placed before colliders, because a collider's points are measured against its body's
// pose. Masses come last, since Build marks them stale.
void World2D::Sync() {
  if (attachDirty_) {
    for (Collider2D* c : colliders_) c->state_->dirty = true;
    attachDirty_ = false;
  }
  for (Rigidbody2D* b : bodies_) {
    Body2DState& s = *b->state_;
    const Transform& t = b->GetTransform();
    if (s.changeCount == t.ChangeCount()) continue;
    const b2Transform pose = Pose2D(t);
    s.body->SetTransform(pose.p, pose.q.GetAngle());
    s.body->SetAwake(true);
    s.changeCount = t.ChangeCount();
  }
  for (Collider2D* c : colliders_) {
    Collider2DState& s = *c->state_;
    const Transform& t = c->GetTransform();
    // A new change count only prompts a closer look: the collider is rebuilt only if its points
    // moved within its frame.
    if (!s.dirty && t.ChangeCount() != s.changeCount) {
      s.changeCount = t.ChangeCount();
      b2Transform frame;
      frame.SetIdentity();
      // For a static collider the frame is its own new pose, so moving or turning leaves the key
      // points alone, while a change of scale shifts them.
      if (s.staticBody)
        frame = Pose2D(t);
      else if (s.body)
        frame = s.body->state_->body->GetTransform();
      const Vector3 points[3] = {t.TransformPoint(Vector3::zero), t.TransformPoint(Vector3::right),
                                 t.TransformPoint(Vector3::up)};
      for (int i = 0; i < 3 && !s.dirty; ++i)
        s.dirty = !Near(s.key[i], b2MulT(frame, b2Vec2(points[i].x, points[i].y)));
      // A static collider that only moved or turned keeps its shapes.
      if (!s.dirty && s.staticBody) s.staticBody->SetTransform(frame.p, frame.q.GetAngle());
    }
    if (s.dirty) Build(*c);
  }
  for (Rigidbody2D* b : bodies_)
    if (b->state_->massDirty) UpdateMass(*b);
}

void World2D::Step(float dt) {
  // This also guards the divisions by dt below.
  if (dt <= 0) return;
  world_.SetGravity(ToB2(Config2D().gravity));
  ApplyEffectors(dt);
  struct Before {
    b2Vec2 position;
    b2Vec2 velocity;
    float angularVelocity;
    bool moved;
  };
  std::vector<Before> before;
  before.reserve(bodies_.size());
  for (Rigidbody2D* b : bodies_) {
    Body2DState& s = *b->state_;
    b2Body& body = *s.body;
    // Taken before any requested move, so a frozen axis goes back to where it was before that move
    // too.
    Before& was = before.emplace_back(
        Before{body.GetPosition(), body.GetLinearVelocity(), body.GetAngularVelocity(), false});
    if (s.movePosition || s.moveRotation) {
      const b2Vec2 target = s.movePosition ? ToB2(*s.movePosition) : body.GetPosition();
      const float angle = s.moveRotation ? *s.moveRotation * Mathf::Deg2Rad : body.GetAngle();
      if (body.GetType() == b2_kinematicBody) {
        // Travels there in this step, so it pushes what lies in the way.
        body.SetLinearVelocity((1.0f / dt) * (target - body.GetPosition()));
        body.SetAngularVelocity((angle - body.GetAngle()) / dt);
        was.moved = true;
      } else {
        body.SetTransform(target, angle);
      }
      body.SetAwake(true);
      s.movePosition.reset();
      s.moveRotation.reset();
    }
    // Bit 1 freezes x and bit 2 freezes y, so 3 tests for either. With flags 5, x is held and y
    // runs free; the remaining bit, for rotation, is not dealt with here.
    const unsigned flags = Flags(*b);
    b2Vec2 v = body.GetLinearVelocity();
    if (flags & 1u) v.x = 0;
    if (flags & 2u) v.y = 0;
    if (flags & 3u) body.SetLinearVelocity(v);
  }
  world_.Step(dt, Config2D().velocityIterations, Config2D().positionIterations);
  // Entries are matched to bodies by index, so bodies_ must not change between the two loops.
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    b2Body& body = *bodies_[i]->state_->body;
    const unsigned flags = Flags(*bodies_[i]);
    if (flags & 3u) {
      // The library has no axis locks: the frozen part of the position is put back.
      b2Vec2 p = body.GetPosition();
      b2Vec2 v = body.GetLinearVelocity();
      if (flags & 1u) p.x = before[i].position.x, v.x = 0;
      if (flags & 2u) p.y = before[i].position.y, v.y = 0;
      body.SetTransform(p, body.GetAngle());
      body.SetLinearVelocity(v);
    }
    // The travel speed was meant for this step alone; without this the body would drift on past
    // its target.
    if (before[i].moved) {
      body.SetLinearVelocity(before[i].velocity);
      body.SetAngularVelocity(before[i].angularVelocity);
    }
  }
  // Poses are written before the notices go out, so handlers read transforms that match the
  // finished step.
  WriteBack(dt);
  const auto notices = FindTouches();
  // Last of all: a handler may change the world or end it.
  TouchTracker<Contacts2D>::Deliver(notices);
}

void World2D::WriteBack(float) {
  for (Rigidbody2D* b : bodies_) {
    Body2DState& s = *b->state_;
    const b2Body& body = *s.body;
    if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
    Transform& t = b->GetTransform();
    const b2Transform now = body.GetTransform();
    const b2Transform was = Pose2D(t);
    // A resting body leaves its transform untouched, so its change count does not rise for
    // nothing.
    if (Near(now.p, was.p) && std::abs(now.q.GetAngle() - was.q.GetAngle()) < 1e-7f) continue;
    // The plane knows nothing of depth or tilt, so z and the turns about x and y are carried over
    // from the transform.
    const Vector3 p = t.position();
    const Vector3 euler = t.eulerAngles();
    t.SetPositionAndRotation(
        Vector3(now.p.x, now.p.y, p.z),
        Quaternion::Euler(euler.x, euler.y, now.q.GetAngle() * Mathf::Rad2Deg));
    // Marks this write as already known; otherwise the next Sync would take it for an outside
    // move, place the body again and wake it.
    s.changeCount = t.ChangeCount();
  }
}

}  // namespace Engine::PhysicsDetail
