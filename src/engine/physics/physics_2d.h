#pragma once
// The 2D physics world's settings and queries, in the x/y plane. The world steps in the frame
// loop's fixed step; queries see colliders where their transforms are now.

#include <limits>
#include <vector>

#include "engine/base/vector.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {

// What a 2D ray met. fraction is the share of the ray's length at the hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  Ref<Rigidbody2D> rigidbody;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

namespace Physics2D {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vector2 gravity();
void SetGravity(Vector2 value);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool value);
bool autoSimulation();
void SetAutoSimulation(bool value);
// Steps are solved with this many velocity and position passes (8 and 3 at start).
int velocityIterations();
void SetVelocityIterations(int value);
int positionIterations();
void SetPositionIterations(int value);

void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
// Keeps the two colliders from touching (or lets them again), whatever their layers; a touch
// going on ends at the next step. The pair is forgotten when either collider is destroyed.
void IgnoreCollision(Collider2D& collider1, Collider2D& collider2, bool ignore = true);
bool GetIgnoreCollision(const Collider2D& collider1, const Collider2D& collider2);

// The nearest hit; a ray that starts inside a collider hits nothing of it.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                     int layerMask = LayerMask::kDefaultRaycastLayers);
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                     int layerMask = LayerMask::kDefaultRaycastLayers);
// The first collider (in the order they joined the world) that holds the point or touches the
// circle, or null.
Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
Collider2D* OverlapCircle(Vector2 point, float radius,
                          int layerMask = LayerMask::kDefaultRaycastLayers);
std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                          int layerMask = LayerMask::kDefaultRaycastLayers);

void SyncTransforms();
// Steps the world by `step` seconds, effectors included, as one fixed step does.
void Simulate(float step);
// Empties the world and puts every setting back to its start.
void Reset();

}  // namespace Physics2D

}  // namespace Engine
