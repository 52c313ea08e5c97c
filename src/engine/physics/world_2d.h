#pragma once
// The 2D world behind the 2D colliders, bodies and effectors, and how scene state maps onto the
// physics library's objects. Only this module's .cpp files include this header. Like the 3D
// world it is made with the first member and dropped with the last, so runs repeat exactly.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/buoyancy_effector_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/touch_tracker.h"

namespace Engine {
class Transform;
}

namespace Engine::PhysicsDetail {

inline b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }
// A transform's pose in the plane: its world x and y, and its turn about z.
b2Transform Pose2D(const Transform& transform);

// Collects a collider's shapes in the frame of the body that carries them.
class ShapeBuild2D {
 public:
  ShapeBuild2D(const Transform& transform, Vector2 offset, const b2Transform& bodyPose)
      : transform_(transform), offset_(offset), bodyPose_(bodyPose) {}

  // A convex outline of at most the library's vertex limit, in either winding; points in the
  // collider object's local space, offset not yet added.
  void AddPolygon(const std::vector<Vector2>& points, float radius = 0);
  void AddCircle(Vector2 center, float radius);
  void AddEdge(Vector2 a, Vector2 b, float radius = 0);
  // The larger of the transform's x and y scales.
  float ScaleXY() const;

  std::vector<std::unique_ptr<b2Shape>> shapes;

 private:
  b2Vec2 Local(Vector2 point) const;
  const Transform& transform_;
  Vector2 offset_;
  b2Transform bodyPose_;
};

struct Collider2DState {
  Collider2D* owner = nullptr;
  Rigidbody2D* body = nullptr;
  b2Body* staticBody = nullptr;  // its own, when no body carries it
  std::vector<b2Fixture*> fixtures;
  std::uint64_t changeCount = ~0ull;
  b2Vec2 key[3];  // its origin and axes in the carrying body's frame, to notice a change
  bool dirty = true;
};

struct Body2DState {
  Rigidbody2D* owner = nullptr;
  b2Body* body = nullptr;
  std::uint64_t changeCount = ~0ull;
  std::optional<Vector2> movePosition;
  std::optional<float> moveRotation;
  bool massDirty = true;
};

struct Settings2D {
  Vector2 gravity{0.0f, -9.81f};
  bool queriesHitTriggers = true;
  bool autoSimulation = true;
  int velocityIterations = 8;
  int positionIterations = 3;
  unsigned layerMasks[32];
  // Pairs of colliders kept from touching, by identity; a pair goes with either collider.
  std::vector<std::pair<ObjectId, ObjectId>> ignoredPairs;  // see ignored_pairs.h
  Settings2D();
};
Settings2D& Config2D();

// The 2D side of the contact notices.
struct Contacts2D {
  using Collider = Collider2D;
  using Body = Rigidbody2D;
  using Vec = Vector2;
  using Point = ContactPoint2D;
  using Collision = Collision2D;
  using CollisionHandler = CollisionHandler2D;
  using TriggerHandler = TriggerHandler2D;
  static constexpr void (CollisionHandler::*kCollisionCalls[3])(const Collision&) = {
      &CollisionHandler::OnCollisionEnter2D, &CollisionHandler::OnCollisionStay2D,
      &CollisionHandler::OnCollisionExit2D};
  static constexpr void (TriggerHandler::*kTriggerCalls[3])(Collider*) = {
      &TriggerHandler::OnTriggerEnter2D, &TriggerHandler::OnTriggerStay2D,
      &TriggerHandler::OnTriggerExit2D};
};

class World2D : public b2ContactFilter {
 public:
  static World2D& Get();
  static World2D* IfAny();
  static void Drop();
  ~World2D() override;

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ColliderChanged(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  // Copies the body's settings to the library's body.
  void ApplyBody(Rigidbody2D& body);
  // Brings the body's mass up to date, for a push given before the next step.
  void PrepareMass(Rigidbody2D& body) {
    if (body.state_->massDirty) UpdateMass(body);
  }
  void AddEffector(BuoyancyEffector2D& effector);
  void RemoveEffector(BuoyancyEffector2D& effector);

  void Sync();
  void Step(float dt);

  b2World& World() { return world_; }
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }
  static Collider2D* Resolve(const b2Fixture* fixture);
  static Rigidbody2D* BodyOf(const Collider2D& c) { return c.state_ ? c.state_->body : nullptr; }
  // The collider's fixtures that take part in the world: none while its body is not simulated.
  static std::vector<const b2Fixture*> LiveFixtures(const Collider2D& c);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // Asks the library to filter the collider's touches again at the next step.
  static void Refilter(Collider2D& collider);

 private:
  World2D();
  void Build(Collider2D& collider);
  void Clear(Collider2D& collider);
  void UpdateMass(Rigidbody2D& body);
  void ApplyEffectors(float dt);
  void WriteBack(float dt);
  std::vector<TouchTracker<Contacts2D>::Notice> FindTouches();

  b2World world_;
  std::vector<Collider2D*> colliders_;  // in the order they joined
  std::vector<Rigidbody2D*> bodies_;
  std::vector<BuoyancyEffector2D*> effectors_;
  bool attachDirty_ = true;  // bodies came or went: colliders look for their body again
  std::uint64_t hook_ = 0;
  TouchTracker<Contacts2D> touches_;
};

}  // namespace Engine::PhysicsDetail
