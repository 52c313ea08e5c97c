/*
 * Owns the one physics world. It is made the first time something asks for it and destroyed when
 * the last collider, body or joint leaves. Joining makes the state behind a collider or body,
 * lists it and marks the world dirty; the objects enter the simulation at the next rebuild.
 * Leaving takes them out at once. A hook set in the constructor drives each fixed step, syncing
 * from the scene and then stepping.
 */
#include "engine/physics/world_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

std::unique_ptr<World3D>& Instance() {
  static std::unique_ptr<World3D> world;
  return world;
}

}  // namespace

btTransform PoseOf(const Transform& transform) {
  return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

Settings::Settings() { std::fill(std::begin(layerMasks), std::end(layerMasks), ~0u); }

Settings& Config() {
  static Settings settings;
  return settings;
}

World3D& World3D::Get() {
  if (!Instance()) Instance().reset(new World3D());
  return *Instance();
}

World3D* World3D::IfAny() { return Instance().get(); }

void World3D::Drop() { Instance().reset(); }

World3D::World3D()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  // The hook looks the world up on each call rather than holding a pointer, so it does nothing
  // once the world is gone or automatic simulation is off.
  hook_ = FrameLoop::AddHook(FramePoint::Fixed, [] {
    if (World3D* world = IfAny(); world && Config().autoSimulation) {
      world->Sync();
      world->Step(Time::FixedDeltaTime());
    }
  });
}

World3D::~World3D() {
  FrameLoop::RemoveHook(hook_);
  // Links go first because they refer to the bodies freed below.
  DropConstraints();
  for (ConfigurableJoint* j : joints_) j->state_.reset();
  for (Collider* c : colliders_) {
    if (c->state_->object) world_->removeCollisionObject(c->state_->object.get());
    c->state_.reset();
  }
  for (Rigidbody* b : bodies_) {
    if (b->state_->inWorld) world_->removeRigidBody(b->state_->body.get());
    b->state_.reset();
  }
}

void World3D::AddCollider(Collider& collider) {
  collider.state_ = std::make_unique<ColliderState>();
  collider.state_->owner = &collider;
  colliders_.push_back(&collider);
  dirty_ = true;
}

void World3D::RemoveCollider(Collider& collider) {
  ColliderState* state = collider.state_.get();
  if (!state) return;
  if (state->object) world_->removeCollisionObject(state->object.get());
  std::erase(colliders_, &collider);
  collider.state_.reset();
  dirty_ = true;
  // Drop destroys this very object, so nothing may touch a member after it.
  if (colliders_.empty() && bodies_.empty() && joints_.empty()) Drop();
}

void World3D::AddBody(Rigidbody& body) {
  auto state = std::make_unique<BodyState>();
  state->owner = &body;
  state->compound = std::make_unique<btCompoundShape>();
  // No motion state is given: poses are set on the body and read from it directly by Sync and
  // WriteBack.
  btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, state->compound.get());
  info.m_startWorldTransform = PoseOf(body.GetTransform());
  state->body = std::make_unique<btRigidBody>(info);
  body.state_ = std::move(state);
  bodies_.push_back(&body);
  dirty_ = true;
}

void World3D::RemoveBody(Rigidbody& body) {
  BodyState* state = body.state_.get();
  if (!state) return;
  // Takes out every link, not just this body's; the rebuild asked for below makes the remaining
  // ones again.
  DropConstraints();
  if (state->inWorld) world_->removeRigidBody(state->body.get());
  std::erase(bodies_, &body);
  // Its colliders become static ones at the next sync.
  for (Collider* c : colliders_) {
    if (c->state_->body == &body) {
      c->state_->body = nullptr;
      c->state_->inCompound = false;
    }
  }
  body.state_.reset();
  dirty_ = true;
  if (colliders_.empty() && bodies_.empty() && joints_.empty()) Drop();
}

Collider* World3D::Resolve(const btCollisionObject* object, int childIndex) {
  const btCollisionShape* shape = object->getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // A compound hit without a valid part index cannot be traced to a collider, so callers must
    // expect null.
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(childIndex);
  }
  return static_cast<Collider*>(shape->getUserPointer());
}

// A static collider or trigger has an object of its own. Any other shape is part of a body, so its
// pose follows from the body's simulated pose.
btTransform World3D::ShapePose(const ColliderState& state) {
  if (state.object) return state.object->getWorldTransform();
  return state.body->state_->body->getWorldTransform() * state.local;
}

float World3D::ReachFrom(const btVector3& origin) {
  if (colliders_.empty()) return 0;
  btVector3 min, max;
  broadphase_->getBroadphaseAabb(min, max);
  // On each axis, takes the farther side of the world's box. With x from -2 to 10 and an origin at
  // 3, the distances are 5 and 7, so 7 is kept. The length of the three together reaches the
  // farthest corner, and the extra 1 goes past it.
  btVector3 far((std::max)(std::abs(min.x() - origin.x()), std::abs(max.x() - origin.x())),
                (std::max)(std::abs(min.y() - origin.y()), std::abs(max.y() - origin.y())),
                (std::max)(std::abs(min.z() - origin.z()), std::abs(max.z() - origin.z())));
  return static_cast<float>(far.length()) + 1.0f;
}

}  // namespace Engine::PhysicsDetail
