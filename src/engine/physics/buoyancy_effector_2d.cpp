/*
 * Pushes dynamic 2D bodies with the lift, drag and flow of a liquid. An enabled effector sits on
 * the 2D world's list, and ApplyEffectors walks that list. It tests the fixtures of other
 * colliders against those that mark the effector's area, then cuts each overlapping shape at the
 * surface height. Forces act at the centroid of the cut part. The cutting helpers work in world
 * space and report an area of 0 when there is nothing to push.
 */
#include "engine/physics/buoyancy_effector_2d.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/physics/world_2d.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

using PhysicsDetail::World2D;

float BuoyancyEffector2D::SurfaceWorldY() const {
  // The object's position and scale count: at height 3 with a y scale of 2, unrotated, a
  // surfaceLevel of 1 gives 5. Only y is kept, so the surface stays level in the world even when
  // the object is tilted.
  return GetTransform().TransformPoint(Vector3(0, surfaceLevel, 0)).y;
}

void BuoyancyEffector2D::OnEnable() { World2D::Get().AddEffector(*this); }

void BuoyancyEffector2D::OnDisable() {
  if (World2D* world = World2D::IfAny()) world->RemoveEffector(*this);
}

BuoyancyEffector2D::~BuoyancyEffector2D() {
  // The world's list holds plain pointers, so the effector must be off it before its memory goes.
  if (World2D* world = World2D::IfAny()) world->RemoveEffector(*this);
}

void BuoyancyEffector2D::Describe(TypeBuilder<BuoyancyEffector2D>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("surfaceLevel", &BuoyancyEffector2D::surfaceLevel)
      .Field("density", &BuoyancyEffector2D::density)
      .Field("linearDrag", &BuoyancyEffector2D::linearDrag)
      .Field("angularDrag", &BuoyancyEffector2D::angularDrag)
      .Field("flowAngle", &BuoyancyEffector2D::flowAngle)
      .Field("flowMagnitude", &BuoyancyEffector2D::flowMagnitude)
      .Field("flowVariation", &BuoyancyEffector2D::flowVariation);
}

namespace PhysicsDetail {
namespace {

struct Submerged {
  float area = 0;
  b2Vec2 centroid{0, 0};
};

// The part of a polygon below the line y = surface (the shapes' rounding is left out).
Submerged BelowPolygon(const b2PolygonShape& shape, const b2Transform& xf, float surface) {
  std::vector<b2Vec2> in, out;
  for (int i = 0; i < shape.m_count; ++i) in.push_back(b2Mul(xf, shape.m_vertices[i]));
  // Clips edge by edge, keeping corners at or below the surface and adding a point where an edge
  // crosses it. Ends on different sides have different y, so the division is never by zero. From y
  // = -1 to y = 1 with the surface at 0.5, t is 0.75.
  for (std::size_t i = 0; i < in.size(); ++i) {
    const b2Vec2 a = in[i], b = in[(i + 1) % in.size()];
    const bool aIn = a.y <= surface, bIn = b.y <= surface;
    if (aIn) out.push_back(a);
    if (aIn != bIn) {
      const float t = (surface - a.y) / (b.y - a.y);
      out.push_back(a + t * (b - a));
    }
  }
  Submerged s;
  if (out.size() < 3) return s;
  const b2Vec2 o = out[0];
  // Sums a fan of triangles from the first point, which works because a clipped convex polygon
  // stays convex. A unit square centred on the origin with the surface at 0 gives two triangles of
  // 0.25, so area 0.5 and centroid (0, -0.25).
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    const float area = 0.5f * b2Cross(out[i] - o, out[i + 1] - o);
    s.area += area;
    s.centroid += (area / 3.0f) * (o + out[i] + out[i + 1]);
  }
  if (s.area > 1e-9f) s.centroid = (1.0f / s.area) * s.centroid;
  return s;
}

// The segment of a circle below the line y = surface.
Submerged BelowCircle(const b2CircleShape& shape, const b2Transform& xf, float surface) {
  const b2Vec2 c = b2Mul(xf, shape.m_p);
  const float r = shape.m_radius;
  const float h = surface - (c.y - r);  // depth of the lowest point
  Submerged s;
  if (h <= 0) return s;
  if (h >= 2 * r) return Submerged{b2_pi * r * r, c};
  // The early returns keep (r - h) / r between -1 and 1, as acos needs. theta is the angle the
  // segment spans at the centre: at h = r it is pi, the area is half the disc and the centroid
  // lies 4r / (3 pi) below the centre.
  const float theta = 2 * std::acos((r - h) / r);
  s.area = 0.5f * r * r * (theta - std::sin(theta));
  const float sinHalf = std::sin(theta / 2);
  const float drop = 4 * r * sinHalf * sinHalf * sinHalf / (3 * (theta - std::sin(theta)));
  s.centroid = b2Vec2(c.x, c.y - drop);
  return s;
}

// With a density of 1 the mass Box2D computes equals the area; an edge adds 0.
float FullArea(const b2Shape& shape) {
  b2MassData data;
  shape.ComputeMass(&data, 1.0f);
  return data.mass;
}

bool Overlaps(const b2Fixture& a, const b2Fixture& b) {
  for (int i = 0; i < a.GetShape()->GetChildCount(); ++i)
    for (int k = 0; k < b.GetShape()->GetChildCount(); ++k)
      if (b2TestOverlap(a.GetShape(), i, b.GetShape(), k, a.GetBody()->GetTransform(),
                        b.GetBody()->GetTransform()))
        return true;
  return false;
}

}  // namespace

// The step length goes unused because these are forces and torques, which Box2D integrates over
// the step itself. Effectors that overlap add up.
void World2D::ApplyEffectors(float) {
  for (BuoyancyEffector2D* effector : effectors_) {
    if (!effector->IsActiveAndEnabled()) continue;
    std::vector<const b2Fixture*> area;
    for (Collider2D* c : effector->Owner().GetComponents<Collider2D>())
      if (c->usedByEffector())
        for (const b2Fixture* f : LiveFixtures(*c)) area.push_back(f);
    if (area.empty()) continue;
    const float surface = effector->SurfaceWorldY();
    // Lift points against this vector: gravity (0, -10), density 2, submerged area 0.5 and a
    // gravity scale of 1 give a force of (0, 10). A body whose gravity scale is 0 gets no lift.
    const b2Vec2 g = ToB2(Config2D().gravity);
    const float flowRad = effector->flowAngle * Mathf::Deg2Rad;
    const b2Vec2 flowDir(std::cos(flowRad), std::sin(flowRad));
    for (Collider2D* c : colliders_) {
      Rigidbody2D* owner = c->state_->body;
      if (!owner || c->isTrigger() || &c->Owner() == &effector->Owner()) continue;
      b2Body& body = *owner->state_->body;
      if (body.GetType() != b2_dynamicBody || !body.IsEnabled()) continue;
      for (b2Fixture* f : c->state_->fixtures) {
        bool inside = false;
        // Touching several area fixtures still counts once. The area only decides whether the
        // shape is affected; how much of it is submerged depends on the surface height alone.
        for (const b2Fixture* a : area) inside = inside || Overlaps(*a, *f);
        if (!inside) continue;
        const b2Shape* shape = f->GetShape();
        // Shapes other than polygons and circles keep the zero area and are skipped below.
        Submerged s;
        if (shape->GetType() == b2Shape::e_polygon)
          s = BelowPolygon(*static_cast<const b2PolygonShape*>(shape), body.GetTransform(),
                           surface);
        else if (shape->GetType() == b2Shape::e_circle)
          s = BelowCircle(*static_cast<const b2CircleShape*>(shape), body.GetTransform(), surface);
        if (s.area <= 0) continue;
        // Drag and flow act on the share of the whole body that is under the surface.
        float whole = 0;
        for (const b2Fixture* k = body.GetFixtureList(); k; k = k->GetNext())
          if (!k->IsSensor()) whole += FullArea(*k->GetShape());
        // The larger of the two areas keeps the share at 1 or less. For a body of two unit boxes
        // with one half under, it is 0.5 / 2 = 0.25; the other box adds its own share in its own
        // turn.
        const float share = s.area / (std::max)(whole, s.area);
        // The liquid's weight that the shape pushes aside, against gravity.
        body.ApplyForce(-(effector->density * s.area * body.GetGravityScale()) * g, s.centroid,
                        true);
        // The velocity at the centroid includes spin, so this drag can also turn the body. Scaling
        // by mass makes the slowing independent of it: drag 1, share 0.5, mass 4 and speed 3 give
        // a force of 6, a deceleration of 1.5.
        const b2Vec2 v = body.GetLinearVelocityFromWorldPoint(s.centroid);
        body.ApplyForce(-(effector->linearDrag * share * body.GetMass()) * v, s.centroid, true);
        body.ApplyTorque(
            -effector->angularDrag * share * body.GetInertia() * body.GetAngularVelocity(), true);
        // The variation is drawn anew for each fixture: magnitude 5 with variation 2 gives 3 to 7.
        // Flow is not scaled by mass, so light bodies pick up speed faster.
        float flow = effector->flowMagnitude;
        if (effector->flowVariation != 0)
          flow += Random::Range(-effector->flowVariation, effector->flowVariation);
        if (flow != 0) body.ApplyForce((flow * share) * flowDir, s.centroid, true);
      }
    }
  }
}

}  // namespace PhysicsDetail

}  // namespace Engine
