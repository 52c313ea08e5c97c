// Rebuilding the world's objects from the scene, keeping them in step with their transforms, and
// the fixed step itself.

#include <algorithm>

#include "engine/physics/world_3d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

// Climbs from the collider's own transform towards the root, so the nearest body wins: one on the
// same object comes before one on a parent. Null means the collider is static.
Rigidbody* BodyFor(const Collider& collider, const std::vector<Rigidbody*>& bodies) {
  for (const Transform* t = &collider.GetTransform(); t; t = t->parent()) {
    for (Rigidbody* body : bodies)
      if (&body->GetTransform() == t) return body;
  }
  return nullptr;
}

// The absolute value matters because a quaternion and its negative are the same rotation. The
// small tolerance keeps rounding from counting as movement.
bool SameTransform(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12 &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-9;
}

// One bit per layer: layer 3 gives 8. A layer must lie between 0 and 31, which is also the range
// of the mask table.
int Group(int layer) { return static_cast<int>(1u << layer); }
int Mask(int layer) { return static_cast<int>(Config().layerMasks[layer]); }

}  // namespace

// Empties the world and fills it again in a fixed order: links, objects and bodies out, then
// shapes, bodies, links and ignored pairs in. Body states survive, so velocities carry over.
void World3D::Rebuild() {
  DropConstraints();
  DropIgnoredPairs();
  // The old objects and compound parts must be out before the next loop, which frees the shapes
  // they point to.
  for (Collider* c : colliders_)
    if (c->state_->object) world_->removeCollisionObject(c->state_->object.get());
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    if (s.inWorld) world_->removeRigidBody(s.body.get());
    s.inWorld = false;
    // Removing from the end leaves the indices of the remaining parts alone.
    while (s.compound->getNumChildShapes() > 0)
      s.compound->removeChildShapeByIndex(s.compound->getNumChildShapes() - 1);
  }
  for (Collider* c : colliders_) {
    ColliderState& s = *c->state_;
    const Transform& t = c->GetTransform();
    s.scale = t.lossyScale();
    s.layer = c->layer();
    s.changeCount = t.ChangeCount();
    ShapeBuild build;
    c->BuildShape(build, s.scale);
    s.shape = std::move(build.shape);
    // Resolve reads this pointer to get from a hit shape back to its collider.
    s.shape->setUserPointer(c);
    s.offset = btTransform(btQuaternion::getIdentity(), ToBt(build.offset));
    s.body = BodyFor(*c, bodies_);
    // A trigger below a body still records that body but keeps its own object, so it adds neither
    // solid shape nor inertia to it.
    s.inCompound = s.body && !c->isTrigger();
    if (s.inCompound) {
      s.object.reset();
      // Collider pose in the body's frame. Without rotation, a body at x 10, a collider at x 12
      // and an offset of 1 give -10 + 12 + 1 = 3.
      s.local = PoseOf(s.body->GetTransform()).inverse() * PoseOf(t) * s.offset;
      s.body->state_->compound->addChildShape(s.local, s.shape.get());
    } else {
      s.object = std::make_unique<btCollisionObject>();
      s.object->setCollisionShape(s.shape.get());
      s.object->setWorldTransform(PoseOf(t) * s.offset);
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      s.object->setCollisionFlags(flags);
      world_->addCollisionObject(s.object.get(), Group(s.layer), Mask(s.layer));
    }
  }
  // Bodies come after all colliders because inertia needs the finished compound.
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    btRigidBody& body = *s.body;
    const bool kinematic = b->isKinematic();
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
      s.compound->recalculateLocalAabb();
      // With no shapes there is nothing to compute from, so the inertia comes from the mass alone:
      // mass 3 gives 0.5 on each axis. Zero would stop the body from turning.
      if (s.compound->getNumChildShapes() > 0)
        s.compound->calculateLocalInertia(b->mass(), inertia);
      else
        inertia.setValue(b->mass() / 6, b->mass() / 6, b->mass() / 6);
    }
    body.setCollisionShape(s.compound.get());
    // Zero mass makes Bullet treat the body as immovable by forces. This call also changes the
    // collision flags, so they are read only after it.
    body.setMassProps(kinematic ? 0 : b->mass(), inertia);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Otherwise adding the body to the world would give it the world's gravity; its own is set
    // after it is added.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Each set bit freezes one axis. A value of 66 is 2 + 64, giving linear factors (0, 1, 1) and
    // angular factors (1, 1, 0).
    const unsigned c = static_cast<unsigned>(b->constraints());
    body.setLinearFactor(btVector3(c & 2 ? 0 : 1, c & 4 ? 0 : 1, c & 8 ? 0 : 1));
    body.setAngularFactor(btVector3(c & 16 ? 0 : 1, c & 32 ? 0 : 1, c & 64 ? 0 : 1));
    body.setSleepingThresholds(0.05, 0.05);
    const bool continuous = b->collisionDetectionMode() != CollisionDetectionMode::Discrete;
    body.setCcdMotionThreshold(continuous ? 0.01 : 0);
    body.setCcdSweptSphereRadius(continuous ? 0.05 : 0);
    // The pose is taken from the scene only if the transform changed since it was last seen;
    // otherwise the body keeps its simulated pose.
    if (s.changeCount != b->GetTransform().ChangeCount()) {
      body.setWorldTransform(PoseOf(b->GetTransform()));
      body.setInterpolationWorldTransform(body.getWorldTransform());
      s.changeCount = b->GetTransform().ChangeCount();
    }
    // The whole compound is filtered by the layer of the body's object, whatever layers its child
    // colliders have.
    const int layer = b->Owner().Layer();
    world_->addRigidBody(&body, Group(layer), Mask(layer));
    body.setGravity(b->useGravity() ? ToBt(Config().gravity) : btVector3(0, 0, 0));
    body.updateInertiaTensor();
    // Kinematic bodies must never fall asleep. Bullet ignores an ordinary state change out of
    // DISABLE_DEACTIVATION, so a body that stops being kinematic needs the forced one.
    if (kinematic)
      body.setActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION)
      body.forceActivationState(ACTIVE_TAG);
    s.inWorld = true;
  }
  BuildConstraints();
  ApplyIgnoredPairs();
  dirty_ = false;
}

// Small moves are applied in place; a change to shape, layer or attachment only sets the dirty
// flag, so one rebuild covers them all. Bodies take their new poses after that.
void World3D::Sync() {
  for (Collider* c : colliders_) {
    ColliderState& s = *c->state_;
    const Transform& t = c->GetTransform();
    if (c->layer() != s.layer) dirty_ = true;
    // Once a rebuild is due the rest can be skipped, since it reads every collider again.
    if (dirty_ || t.ChangeCount() == s.changeCount) continue;
    s.changeCount = t.ChangeCount();
    // Scale is built into the shape, so a new scale needs a new shape.
    if (t.lossyScale() != s.scale) {
      dirty_ = true;
    } else if (s.object) {
      s.object->setWorldTransform(PoseOf(t) * s.offset);
      world_->updateSingleAabb(s.object.get());
    } else if (s.inCompound && &c->Owner() != &s.body->Owner()) {
      // A child that merely travels with its body keeps the same local pose and costs no rebuild;
      // one moved relative to it does.
      const btTransform local = PoseOf(s.body->GetTransform()).inverse() * PoseOf(t) * s.offset;
      if (!SameTransform(local, s.local)) dirty_ = true;
    }
  }
  for (Rigidbody* b : bodies_) {
    const BodyState& s = *b->state_;
    // Membership is tested first because a body outside the world has no broadphase handle to
    // read.
    if (!s.inWorld ||
        Group(b->Owner().Layer()) != s.body->getBroadphaseHandle()->m_collisionFilterGroup)
      dirty_ = true;
  }
  if (dirty_) Rebuild();
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    btRigidBody& body = *s.body;
    const Transform& t = b->GetTransform();
    if (s.changeCount != t.ChangeCount()) {
      body.setWorldTransform(PoseOf(t));
      // Setting both poses makes this a jump: a kinematic body gets no velocity from it.
      body.setInterpolationWorldTransform(body.getWorldTransform());
      world_->updateSingleAabb(&body);
      body.activate();
      s.changeCount = t.ChangeCount();
    }
    if (s.movePosition || s.moveRotation) {
      // Starting from the current pose lets a request for position alone keep the rotation, and
      // the reverse. Requests are cleared once used.
      btTransform target = body.getWorldTransform();
      if (s.movePosition) target.setOrigin(ToBt(*s.movePosition));
      if (s.moveRotation) target.setRotation(ToBt(*s.moveRotation));
      body.setWorldTransform(target);
      // A kinematic body keeps its old interpolation pose, so the step gives it the velocity
      // that carries it there and it pushes what is in the way.
      if (!b->isKinematic()) body.setInterpolationWorldTransform(target);
      body.activate();
      s.movePosition.reset();
      s.moveRotation.reset();
    }
  }
}

void World3D::Step(float dt) {
  if (dt <= 0) return;
  for (Rigidbody* b : bodies_) {
    btRigidBody& body = *b->state_->body;
    if (b->isKinematic() || !body.isActive()) continue;
    // Frozen axes lose whatever speed was set on them directly.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor() *
                           (std::max)(0.0f, 1 - b->drag() * dt));
    // Drag 2 over 0.02 s leaves 0.96 of the speed. The floor at zero keeps a large drag, such as
    // 60, from reversing it.
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor() *
                            (std::max)(0.0f, 1 - b->angularDrag() * dt));
  }
  // Bullet clears applied torques after a step, so the drives must push anew each time.
  DriveJoints(dt);
  // Zero substeps makes Bullet take one step of exactly dt, with no time left over for the next
  // call.
  world_->stepSimulation(dt, 0, dt);
  // Transforms are updated before the notices, so handlers see the poses after the step.
  WriteBack();
  const auto notices = FindTouches();
  // Last of all: a handler may change the world or end it.
  TouchTracker<Contacts3D>::Deliver(notices);
}

// Copies simulated poses to the scene. Recording the change count after each write keeps the next
// Sync from taking it for a move made by the scene.
void World3D::WriteBack() {
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    Transform& t = b->GetTransform();
    if (b->isKinematic()) {
      // A body moved by MovePosition ends where it was sent.
      const btTransform& pose = s.body->getWorldTransform();
      // Writing only a real difference leaves the transform's change count alone while the body
      // stands still.
      if (!SameTransform(pose, PoseOf(t))) {
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        s.changeCount = t.ChangeCount();
      }
      continue;
    }
    // A sleeping body has not moved, so its transform is left untouched.
    if (!s.body->isActive()) continue;
    const btTransform& pose = s.body->getWorldTransform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    s.changeCount = t.ChangeCount();
  }
}

}  // namespace Engine::PhysicsDetail
