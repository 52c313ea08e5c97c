#pragma once
// Notices of colliders that touch. After each physics step, a component that implements one of
// the handlers below and sits on a collider's object, or on the object of the body that carries
// the collider, hears when a touch begins, goes on (once a step) and ends. Only active, enabled
// components hear. Collisions come from colliders that push each other; triggers from a trigger
// and a collider carried by a moving body. A touch also ends when either collider leaves the
// world (disabled or destroyed).

#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
class Transform;

// One point of a touch. The normal points from the other collider towards this side; a
// negative separation is how deep the two overlap.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;
};

// A touch as one side sees it.
struct Collision {
  Ref<Collider> collider;              // the other collider; dead when it has gone
  Ref<Rigidbody> rigidbody;            // the body that carries the other collider, if any
  Ref<Collider> thisCollider;          // this side's collider
  Vector3 relativeVelocity;            // this side's velocity minus the other's, after the step
  std::vector<ContactPoint> contacts;  // empty once the touch has ended

  Transform* transform() const;  // of the other collider
};

class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

// `other` is null only at an exit whose other collider has been destroyed.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
};

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  float separation = 0;
};

struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Collider2D> thisCollider;
  Vector2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;

  Transform* transform() const;
};

class CollisionHandler2D {
 public:
  virtual ~CollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace Engine
