/*
 * Answers ray and overlap queries on the 2D world and holds its settings. A query first syncs the
 * world with the transforms, then filters colliders by layer and by the trigger setting; without a
 * world it finds nothing. Both ray queries go through Cast, whose callback either gathers the hits
 * or narrows down to the nearest. Settings live in one shared Config2D and can be changed before a
 * world exists.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/ignored_pairs.h"
#include "engine/physics/world_2d.h"

namespace Engine::Physics2D {

using PhysicsDetail::Config2D;
using PhysicsDetail::FromB2;
using PhysicsDetail::ToB2;
using PhysicsDetail::World2D;

namespace {

void CheckLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::kLayerCount)
    throw std::out_of_range("a layer is a number from 0 to 31");
}

bool Accepts(const Collider2D* c, int layerMask) {
  if (!c || (layerMask & (1 << c->layer())) == 0) return false;
  return Config2D().queriesHitTriggers || !c->isTrigger();
}

// Queries come through here before they read fixtures, since without the sync they would see
// colliders at their old places. A null return means there is no world, and each caller must check
// for it.
World2D* Prepared() {
  World2D* world = World2D::IfAny();
  if (world) world->Sync();
  return world;
}

// A length that reaches past every fixture from `origin`.
float Reach(World2D& world, b2Vec2 origin) {
  // The default distance is infinite, but the library needs a finite end point. For each bounding
  // box the farther side on each axis gives its farthest corner: from (0, 0), a box from (1, 2) to
  // (3, 4) gives 3 and 4, so 5, and the result is 6. The added 1 also keeps the length above zero
  // when there are no fixtures.
  float reach = 0;
  for (Collider2D* c : world.Colliders())
    for (const b2Fixture* f : World2D::LiveFixtures(*c))
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        const b2AABB box = f->GetAABB(i);
        const float dx = (std::max)(std::abs(box.lowerBound.x - origin.x),
                                    std::abs(box.upperBound.x - origin.x));
        const float dy = (std::max)(std::abs(box.lowerBound.y - origin.y),
                                    std::abs(box.upperBound.y - origin.y));
        reach = (std::max)(reach, std::sqrt(dx * dx + dy * dy));
      }
  return reach + 1;
}

// The library reports fixtures in no set order, and the value returned for each steers the rest of
// the cast: -1 skips the fixture, 1 goes on with the ray as it is, and a fraction cuts the ray off
// at that hit.
struct RayHits : b2RayCastCallback {
  int layerMask;
  bool all;
  float length;
  std::vector<RaycastHit2D> hits;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* c = World2D::Resolve(fixture);
    if (!Accepts(c, layerMask)) return -1;  // not this one: go on as if it were not there
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    // The fraction counts against the length that Cast really used, after its cut to the world's
    // reach: 0.25 of a length of 20 is a distance of 5.
    hit.distance = fraction * length;
    hit.rigidbody = World2D::BodyOf(*c);
    if (all) {
      hits.push_back(hit);
      return 1;
    }
    // Returning the fraction below shortens the ray, so a later report lies no farther than this
    // one and may replace it. The one left at the end is the nearest.
    hits.assign(1, hit);
    return fraction;
  }
};

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int mask,
                               bool all) {
  World2D* world = Prepared();
  const Vector2 dir = direction.normalized();
  // The negated test also refuses a NaN distance. A zero direction has to stop here as well,
  // because start and end of the ray would be the same point.
  if (!world || !(distance > 0) || dir.Equals(Vector2::zero)) return {};
  const float length = (std::min)(distance, Reach(*world, ToB2(origin)));
  RayHits hits;
  hits.layerMask = mask;
  hits.all = all;
  hits.length = length;
  world->World().RayCast(&hits, ToB2(origin), ToB2(origin + dir * length));
  // Hits arrive in the order the library meets them, so they are sorted here; hits at equal
  // fractions keep that order.
  std::stable_sort(
      hits.hits.begin(), hits.hits.end(),
      [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return std::move(hits.hits);
}

}  // namespace

Vector2 gravity() { return Config2D().gravity; }
void SetGravity(Vector2 value) { Config2D().gravity = value; }
bool queriesHitTriggers() { return Config2D().queriesHitTriggers; }
void SetQueriesHitTriggers(bool value) { Config2D().queriesHitTriggers = value; }
bool autoSimulation() { return Config2D().autoSimulation; }
void SetAutoSimulation(bool value) { Config2D().autoSimulation = value; }
int velocityIterations() { return Config2D().velocityIterations; }
// At least one pass is kept: 0 or -3 becomes 1.
void SetVelocityIterations(int value) { Config2D().velocityIterations = (std::max)(1, value); }
int positionIterations() { return Config2D().positionIterations; }
void SetPositionIterations(int value) { Config2D().positionIterations = (std::max)(1, value); }

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  unsigned* masks = Config2D().layerMasks;
  if (ignore) {
    masks[layer1] &= ~(1u << layer2);
    masks[layer2] &= ~(1u << layer1);
  } else {
    masks[layer1] |= 1u << layer2;
    masks[layer2] |= 1u << layer1;
  }
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return (Config2D().layerMasks[layer1] & (1u << layer2)) == 0;
}

void IgnoreCollision(Collider2D& collider1, Collider2D& collider2, bool ignore) {
  auto& pairs = Config2D().ignoredPairs;
  // Pairs with a destroyed collider are cleared out at each call, which keeps the list from
  // growing with dead entries.
  PhysicsDetail::DropDeadPairs(pairs);
  if (!PhysicsDetail::SetPair(pairs, collider1.Id(), collider2.Id(), ignore)) return;
  // Contacts that already exist were let through under the old list, so both colliders are
  // filtered again, and only after the list has changed.
  World2D::Refilter(collider1);
  World2D::Refilter(collider2);
}

bool GetIgnoreCollision(const Collider2D& collider1, const Collider2D& collider2) {
  return PhysicsDetail::HasPair(Config2D().ignoredPairs, collider1.Id(), collider2.Id());
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                     int layerMask) {
  return Cast(origin, direction, distance, layerMask, true);
}

Collider2D* OverlapPoint(Vector2 point, int layerMask) {
  World2D* world = Prepared();
  if (!world) return nullptr;
  for (Collider2D* c : world->Colliders())
    if (Accepts(c, layerMask))
      for (const b2Fixture* f : World2D::LiveFixtures(*c))
        if (f->TestPoint(ToB2(point))) return c;
  return nullptr;
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  World2D* world = Prepared();
  if (!world) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  // The circle's own centre stays at zero, and this transform carries it to the query point.
  const b2Transform at(ToB2(point), b2Rot(0));
  std::vector<Collider2D*> found;
  for (Collider2D* c : world->Colliders()) {
    if (!Accepts(c, layerMask)) continue;
    bool touches = false;
    for (const b2Fixture* f : World2D::LiveFixtures(*c))
      for (int i = 0; i < f->GetShape()->GetChildCount() && !touches; ++i)
        touches = b2TestOverlap(&circle, 0, f->GetShape(), i, at, f->GetBody()->GetTransform());
    if (touches) found.push_back(c);
  }
  return found;
}

Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask) {
  // The first in world order is returned, not the one nearest to the point.
  std::vector<Collider2D*> found = OverlapCircleAll(point, radius, layerMask);
  return found.empty() ? nullptr : found.front();
}

void SyncTransforms() {
  if (World2D* world = World2D::IfAny()) world->Sync();
}

void Simulate(float step) {
  if (World2D* world = World2D::IfAny()) {
    // The sync comes first so that the step starts from where the transforms are now.
    world->Sync();
    world->Step(step);
  }
}

void Reset() {
  World2D::Drop();
  // The ignored pairs are part of these settings, so they are forgotten too.
  Config2D() = PhysicsDetail::Settings2D();
}

}  // namespace Engine::Physics2D
