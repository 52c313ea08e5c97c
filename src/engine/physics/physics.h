#pragma once
// The 3D physics world's settings and queries. The world steps in the frame loop's fixed step;
// queries see colliders where their transforms are now (autoSyncTransforms), so an object moved
// this frame is found at its new place.

#include <limits>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vector3 gravity();
void SetGravity(Vector3 value);
// Whether queries hit triggers when they say UseGlobal (true at start).
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool value);
// Whether the fixed step runs the world (true at start); tests and tools step it by Simulate.
bool autoSimulation();
void SetAutoSimulation(bool value);
bool autoSyncTransforms();
void SetAutoSyncTransforms(bool value);

// Layers whose objects pass through each other; by default every pair collides.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
// Contacts between the two colliders stop (and trigger notices between them with them), or
// start again. The choice lasts until either collider is destroyed. Colliders on one body touch
// only through the body as a whole, so ignoring one of its colliders ignores the body.
void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

// The nearest hit along the ray within maxDistance (unlimited by default). A ray that starts
// inside a collider does not hit that collider.
bool Raycast(const Ray& ray, float maxDistance = kInfinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = kInfinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(
    const Ray& ray, float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// A sphere swept along the ray; the hit's point lies on the collider it met.
bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = kInfinity,
                int layerMask = LayerMask::kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Colliders that touch or overlap the shape, in the order they joined the world.
std::vector<Collider*> OverlapSphere(
    Vector3 position, float radius, int layerMask = LayerMask::kAllLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<Collider*> OverlapBox(
    Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
    int layerMask = LayerMask::kAllLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(Vector3 position, float radius, int layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Whether any collider touches or overlaps the box.
bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
              int layerMask = LayerMask::kDefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The colliders of OverlapBox written into `results`, as many as it holds, in the same order;
// returns how many were written. For callers that ask every frame without making a list.
int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::vector<Collider*>& results,
                       Quaternion orientation = Quaternion::identity,
                       int layerMask = LayerMask::kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Moves every collider and body to where its transform is now.
void SyncTransforms();
// Steps the world by `step` seconds, as one fixed step does.
void Simulate(float step);
// Empties the world and puts every setting back to its start (layer names too).
void Reset();

}  // namespace Physics

}  // namespace Engine
