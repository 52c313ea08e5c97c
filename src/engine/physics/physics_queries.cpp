// Rays, sweeps and overlaps against the 3D world, filtered by layer, trigger and enabled state.

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/world_3d.h"
#include "engine/scene/scene_object.h"

namespace Engine {

using PhysicsDetail::FromBt;
using PhysicsDetail::ToBt;
using PhysicsDetail::World3D;

namespace {

// The test that each collider met by a query has to pass. MakeFilter leaves `only` null, which
// lets through whichever collider fits the rest; Collider::Raycast sets it to itself.
struct Filter {
  int layerMask;
  bool triggers;
  const Collider* only = nullptr;

  bool Accepts(const Collider* c) const {
    if (!c || (only && c != only)) return false;
    // One bit per layer: a collider on layer 3 has the bit 1 << 3 = 8, so a mask of 9 (layers 0
    // and 3) takes it and a mask of 1 does not.
    if ((layerMask & (1 << c->layer())) == 0) return false;
    return triggers || !c->isTrigger();
  }
};

// Settles UseGlobal to a plain yes or no when the query starts, so Accepts never looks at the
// global setting. Ignore is neither UseGlobal nor Collide and comes out as false.
Filter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
  const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                       ? Physics::queriesHitTriggers()
                       : triggers == QueryTriggerInteraction::Collide;
  return Filter{layerMask, hit};
}

// World queries and Collider::Raycast start here. The result is null when there is no world, which
// each caller turns into an empty answer. With autoSyncTransforms off, the query sees the world as
// it was last synced.
World3D* Prepared() {
  World3D* world = World3D::IfAny();
  if (world && Physics::autoSyncTransforms()) world->Sync();
  return world;
}

// Gives -1 when Bullet sends no shape info, as for a hit on a lone convex shape.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Every accepted hit along a ray, or only the nearest.
struct RayHits : btCollisionWorld::RayResultCallback {
  Filter filter;
  bool all;
  btVector3 from, to;
  std::vector<RaycastHit> hits;

  RayHits(Filter f, bool all, btVector3 from, btVector3 to)
      : filter(f), all(all), from(from), to(to) {}

  // Bypasses Bullet's own group and mask test. Filtering waits for Resolve, because one collision
  // object can carry several colliders, each with its own layer and trigger setting.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  // The returned fraction tells Bullet how far the ray still reaches. A rejected hit returns it
  // unchanged, so a filtered collider does not hide what lies behind it. With `all` set it is
  // never lowered, so farther hits keep coming.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    Collider* c = World3D::Resolve(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    // A ray that starts inside a collider passes out of it unseen.
    if (!filter.Accepts(c) || r.m_hitFraction <= 0) return m_closestHitFraction;
    // A local normal is turned by the basis alone: it is a direction, and the object's translation
    // must not shift it.
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = c;
    hit.point = FromBt(from.lerp(to, r.m_hitFraction));
    hit.normal = FromBt(normal.normalized());
    // The fraction runs over the whole segment: a hit at 0.25 of a 20-unit ray is at distance 5.
    hit.distance = static_cast<float>((to - from).length() * r.m_hitFraction);
    hit.rigidbody = World3D::BodyOf(*c);
    if (!all) {
      // Replaces the earlier hit, so the list holds one at most. Lowering the fraction makes
      // Bullet pass over anything farther than this hit.
      hits.assign(1, hit);
      m_closestHitFraction = r.m_hitFraction;
    } else {
      hits.push_back(hit);
    }
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;
  }
};

// Shared by Raycast and RaycastAll. The result is empty without a world or a hit.
std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, Filter filter, bool all) {
  World3D* world = Prepared();
  // Written as a negation so that NaN is turned away along with zero and negative distances.
  if (!world || !(maxDistance > 0)) return {};
  const btVector3 from = ToBt(ray.origin);
  // Cuts the ray to the world's reach: with a reach of 500, an infinite maxDistance becomes 500
  // and one of 20 stays 20. The end point is direction times length, so length is in world units
  // as long as the direction has length one.
  const float length = (std::min)(maxDistance, world->ReachFrom(from));
  const btVector3 to = from + ToBt(ray.direction()) * length;
  RayHits hits(filter, all, from, to);
  world->World().rayTest(from, to, hits);
  // Bullet reports hits in no order of distance, and callers expect the nearest first. Hits at the
  // same distance keep the order they were reported in.
  std::stable_sort(
      hits.hits.begin(), hits.hits.end(),
      [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return std::move(hits.hits);
}

// Keeps the nearest accepted hit of a sweep. `hit` stays at its default, with no collider, until
// one is accepted, and SphereCast reads that as a miss.
struct SweepHit : btCollisionWorld::ConvexResultCallback {
  Filter filter;
  btVector3 from, to;
  RaycastHit hit;

  SweepHit(Filter f, btVector3 from, btVector3 to) : filter(f), from(from), to(to) {}
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    Collider* c = World3D::Resolve(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    if (!filter.Accepts(c) || r.m_hitFraction <= 0) return m_closestHitFraction;
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.collider = c;
    // Bullet gives this point in world space despite the field's name, so it needs no transform as
    // the normal may.
    hit.point = FromBt(r.m_hitPointLocal);
    hit.normal = FromBt(normal.normalized());
    // How far the swept shape's centre has moved, not how far the contact point is from the start:
    // 0.3 of a 10-unit sweep gives 3.
    hit.distance = static_cast<float>((to - from).length() * r.m_hitFraction);
    hit.rigidbody = World3D::BodyOf(*c);
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Filter filter;
  const btCollisionObject* probe;
  std::vector<Collider*> found;

  Overlaps(Filter f, const btCollisionObject* probe) : filter(f), probe(probe) {}
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int index1) override {
    // Bullet may pass the probe as either a or b.
    const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
    // Bullet also reports pairs that are merely near. A gap of 0.02 is dropped, one of 0.00005
    // counts as touching, and penetration has a negative distance and passes.
    if (point.getDistance() > 1e-4) return 0;
    const btCollisionShape* shape = other->getCollisionShape();
    Collider* c = shape->isCompound() ? World3D::Resolve(other->getCollisionObject(), index1)
                                      : static_cast<Collider*>(shape->getUserPointer());
    // One pair can report several contact points, so a collider already found is not added again.
    if (filter.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
};

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, Filter filter) {
  World3D* world = Prepared();
  if (!world) return {};
  // The probe lives on the stack and is never added to the world; contactTest only compares it
  // with the objects there. It borrows the shape, which the caller keeps alive for the call.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  Overlaps overlaps(filter, &probe);
  world->World().contactTest(&probe, overlaps);
  // In the order the colliders joined the world, whatever order the library found them in.
  const std::vector<Collider*>& order = world->Colliders();
  std::vector<Collider*> sorted;
  // Only colliders listed in the world can come out. The cost grows with the world's colliders
  // times those found.
  for (Collider* c : order)
    if (std::find(overlaps.found.begin(), overlaps.found.end(), c) != overlaps.found.end())
      sorted.push_back(c);
  return sorted;
}

}  // namespace

namespace Physics {

bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits = Cast(ray, maxDistance, MakeFilter(layerMask, triggers), false);
  // A miss overwrites hitInfo with an empty hit, so nothing from an earlier query is left in it.
  hitInfo = hits.empty() ? RaycastHit() : hits.front();
  return !hits.empty();
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
             int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
  return Cast(ray, maxDistance, MakeFilter(layerMask, triggers), true);
}

bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
  // Cleared before the early return, so a failed cast leaves no old hit behind.
  hitInfo = RaycastHit();
  World3D* world = Prepared();
  if (!world || !(maxDistance > 0)) return false;
  const btVector3 from = ToBt(ray.origin);
  const float length = (std::min)(maxDistance, world->ReachFrom(from));
  const btVector3 to = from + ToBt(ray.direction()) * length;
  btSphereShape sphere(radius);
  SweepHit sweep(MakeFilter(layerMask, triggers), from, to);
  // Both poses have the identity rotation, so the sphere slides from start to end without turning.
  world->World().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                 btTransform(btQuaternion::getIdentity(), to), sweep);
  hitInfo = sweep.hit;
  return static_cast<bool>(hitInfo.collider);
}

std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                     QueryTriggerInteraction triggers) {
  btSphereShape sphere(radius);
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                 MakeFilter(layerMask, triggers));
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                  int layerMask, QueryTriggerInteraction triggers) {
  btBoxShape box(ToBt(halfExtents));
  return Overlap(box, btTransform(ToBt(orientation), ToBt(center)),
                 MakeFilter(layerMask, triggers));
}

// Gathers and sorts the full list just to see whether it is empty, so it costs as much as
// OverlapSphere.
bool CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

}  // namespace Physics

// Tests this collider's shape alone, so other colliders in front of it do not block the ray.
bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  hitInfo = RaycastHit();
  World3D* world = Prepared();
  // Without state_ there is no shape to test, and the ray misses.
  if (!world || !state_ || !(maxDistance > 0)) return false;
  const btVector3 from = ToBt(ray.origin);
  const float length = (std::min)(maxDistance, world->ReachFrom(from));
  const btVector3 to = from + ToBt(ray.direction()) * length;
  // Takes all layers and triggers: the caller has already picked the collider, so its own layer or
  // trigger setting must not rule it out.
  Filter filter{LayerMask::kAllLayers, true, this};
  RayHits hits(filter, false, from, to);
  // rayTestSingle needs an object to name in its report. This one only carries the shape; the pose
  // tested is the one from ShapePose.
  btCollisionObject probe;
  probe.setCollisionShape(state_->shape.get());
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), &probe,
                                  state_->shape.get(), World3D::ShapePose(*state_), hits);
  if (hits.hits.empty()) return false;
  hitInfo = hits.hits.front();
  return true;
}

}  // namespace Engine
