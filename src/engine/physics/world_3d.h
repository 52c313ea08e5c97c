#pragma once
// The 3D world behind colliders and bodies: the physics library's objects, and how scene state
// maps onto them. Only this module's .cpp files include this header. The world is made when the
// first collider or body joins and dropped when the last one leaves, so a new scene (or a test)
// starts from a fresh world and repeats its results.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/touch_tracker.h"

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) {
  return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) {
  return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                    static_cast<float>(q.w()));
}
btTransform PoseOf(const Transform& transform);

// What a collider's BuildShape makes: the shape, and its centre in the collider's object frame
// (already scaled).
struct ShapeBuild {
  std::unique_ptr<btCollisionShape> shape;
  Vector3 offset;
};

struct ColliderState {
  Collider* owner = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // for a static collider or a trigger
  Rigidbody* body = nullptr;                  // the body it is attached to
  bool inCompound = false;                    // part of the body's shape
  btTransform offset = btTransform::getIdentity();
  btTransform local = btTransform::getIdentity();  // pose in the body's frame
  Vector3 scale;
  std::uint64_t changeCount = ~0ull;
  int layer = 0;
};

struct BodyState {
  Rigidbody* owner = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::uint64_t changeCount = ~0ull;
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool inWorld = false;
};

struct JointState {
  std::unique_ptr<btTypedConstraint> constraint;
  btRigidBody* own = nullptr;  // the linked bodies, while the constraint is in the world
  btRigidBody* other = nullptr;
  // The body's rotation against the connected one when the link was first made.
  Quaternion rest;
  bool hasRest = false;
};

// Shared settings; they outlive the world.
struct Settings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  bool autoSimulation = true;
  bool autoSyncTransforms = true;
  unsigned layerMasks[32];  // which layers each layer collides with
  Settings();
};
Settings& Config();

// The 3D side of the contact notices.
struct Contacts3D {
  using Collider = Engine::Collider;
  using Body = Rigidbody;
  using Vec = Vector3;
  using Point = ContactPoint;
  using Collision = Engine::Collision;
  using CollisionHandler = Engine::CollisionHandler;
  using TriggerHandler = Engine::TriggerHandler;
  static constexpr void (CollisionHandler::*kCollisionCalls[3])(const Collision&) = {
      &CollisionHandler::OnCollisionEnter, &CollisionHandler::OnCollisionStay,
      &CollisionHandler::OnCollisionExit};
  static constexpr void (TriggerHandler::*kTriggerCalls[3])(Collider*) = {
      &TriggerHandler::OnTriggerEnter, &TriggerHandler::OnTriggerStay,
      &TriggerHandler::OnTriggerExit};
};
// Pairs of colliders whose contacts are ignored, by identity; a pair goes with either collider.
std::vector<std::pair<ObjectId, ObjectId>>& IgnoredColliderPairs();

class World3D {
 public:
  static World3D& Get();
  static World3D* IfAny();
  static void Drop();

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddJoint(ConfigurableJoint& joint);
  void RemoveJoint(ConfigurableJoint& joint);
  // Something about the shapes or bodies changed: rebuilt at the next sync.
  void Invalidate() { dirty_ = true; }
  // Moves everything to its transform, rebuilding first when needed.
  void Sync();
  // Just the rebuild, for a push given before the next step.
  void RebuildIfDirty() {
    if (dirty_) Rebuild();
  }
  void Step(float dt);

  btDiscreteDynamicsWorld& World() { return *world_; }
  // The collider behind a hit object; childIndex picks the part of a body's shape.
  static Collider* Resolve(const btCollisionObject* object, int childIndex);
  // A length that reaches past every object from `origin`, or 0 for an empty world.
  float ReachFrom(const btVector3& origin);
  static Rigidbody* BodyOf(const Collider& c) { return c.state_ ? c.state_->body : nullptr; }
  // Where a collider's shape is in the world now.
  static btTransform ShapePose(const ColliderState& state);
  const std::vector<Collider*>& Colliders() const { return colliders_; }

  ~World3D();

 private:
  World3D();
  void Rebuild();
  void Place(ColliderState& state);
  void WriteBack();
  // Links come out before the bodies change and go back in after them.
  void DropConstraints();
  void BuildConstraints();
  // The joints' drives push their bodies before each step.
  void DriveJoints(float dt);
  // A body's object in the world, or null when it is not there.
  static btRigidBody* LiveBody(Rigidbody* body);
  // Which pairs touch after the step, against the step before.
  std::vector<TouchTracker<Contacts3D>::Notice> FindTouches();
  // The ignored pairs are set on the world's objects at each rebuild and taken off before it.
  void ApplyIgnoredPairs();
  void DropIgnoredPairs();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Collider*> colliders_;  // in the order they joined
  std::vector<Rigidbody*> bodies_;
  std::vector<ConfigurableJoint*> joints_;
  std::vector<std::pair<btCollisionObject*, btCollisionObject*>> ignoredApplied_;
  bool dirty_ = true;
  std::uint64_t hook_ = 0;
  TouchTracker<Contacts3D> touches_;
};

}  // namespace Engine::PhysicsDetail
