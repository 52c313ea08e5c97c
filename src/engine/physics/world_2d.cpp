/*
 * Holds the single 2D world, made by the first Get and dropped when the last collider, body and
 * effector has left. Joining colliders are only listed and marked dirty; Build later finds the
 * body that carries them and makes their fixtures. Changes raise the dirty, massDirty and
 * attachDirty flags, which Sync settles before Step runs. The scene components are not owned here,
 * but the state hung on them points into the library's world, so it has to go when the world does.
 */
#include "engine/physics/world_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ignored_pairs.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

std::unique_ptr<World2D>& Instance() {
  static std::unique_ptr<World2D> world;
  return world;
}

// Walks from the collider's own transform towards the root, so the nearest body wins. Only bodies
// that have joined the world count; with none found, the collider gets a static body in Build.
Rigidbody2D* BodyFor(const Collider2D& collider, const std::vector<Rigidbody2D*>& bodies) {
  for (const Transform* t = &collider.GetTransform(); t; t = t->parent()) {
    for (Rigidbody2D* body : bodies)
      if (&body->GetTransform() == t) return body;
  }
  return nullptr;
}

b2BodyType TypeOf2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

// The angle is that of the turned right axis as seen in the plane, between -π and π. A quarter
// turn about z takes the axis to (0,1), and atan2(1, 0) gives π/2.
b2Transform Pose2D(const Transform& transform) {
  const Vector3 p = transform.position();
  const Vector3 right = transform.rotation() * Vector3::right;
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(std::atan2(right.y, right.x)));
}

// With all bits set, every layer meets every other until a mask is changed.
Settings2D::Settings2D() { std::fill(std::begin(layerMasks), std::end(layerMasks), ~0u); }

Settings2D& Config2D() {
  static Settings2D settings;
  return settings;
}

World2D& World2D::Get() {
  if (!Instance()) Instance().reset(new World2D());
  return *Instance();
}

World2D* World2D::IfAny() { return Instance().get(); }

// The stored pointer is already null while the destructor runs, so IfAny reports no world during
// the teardown.
void World2D::Drop() { Instance().reset(); }

World2D::World2D() : world_(ToB2(Config2D().gravity)) {
  world_.SetContactFilter(this);
  // The hook looks the world up on each call instead of capturing it. Sync comes first so that the
  // step sees the current transforms, fixtures and masses.
  hook_ = FrameLoop::AddHook(FramePoint::Fixed, [] {
    if (World2D* world = IfAny(); world && Config2D().autoSimulation) {
      world->Sync();
      world->Step(Time::FixedDeltaTime());
    }
  });
}

World2D::~World2D() {
  FrameLoop::RemoveHook(hook_);
  // These states hold pointers to the library's bodies and fixtures, which die with world_ once
  // this destructor body ends.
  for (Collider2D* c : colliders_) c->state_.reset();
  for (Rigidbody2D* b : bodies_) b->state_.reset();
  // The library's world frees its bodies and fixtures itself.
}

Collider2D* World2D::Resolve(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

std::vector<const b2Fixture*> World2D::LiveFixtures(const Collider2D& c) {
  std::vector<const b2Fixture*> live;
  if (c.state_)
    for (const b2Fixture* f : c.state_->fixtures)
      if (f->GetBody()->IsEnabled()) live.push_back(f);
  return live;
}

// Both the layers and the ignored pairs must allow the touch. Only the first collider's mask is
// read, so the masks must be symmetric for the order of the pair not to matter. For layers 3 and
// 5, bit 5 (value 32) of mask 3 decides.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = Resolve(a);
  const Collider2D* cb = Resolve(b);
  if (!ca || !cb) return true;
  if ((Config2D().layerMasks[ca->layer()] & (1u << cb->layer())) == 0) return false;
  return !HasPair(Config2D().ignoredPairs, ca->Id(), cb->Id());
}

void World2D::Refilter(Collider2D& collider) {
  if (collider.state_)
    for (b2Fixture* f : collider.state_->fixtures) f->Refilter();
}

void World2D::AddCollider(Collider2D& collider) {
  collider.state_ = std::make_unique<Collider2DState>();
  collider.state_->owner = &collider;
  colliders_.push_back(&collider);
}

void World2D::RemoveCollider(Collider2D& collider) {
  if (!collider.state_) return;
  Clear(collider);
  std::erase(colliders_, &collider);
  collider.state_.reset();
  // Drop deletes this very object, so nothing may touch a member after it.
  if (colliders_.empty() && bodies_.empty() && effectors_.empty()) Drop();
}

void World2D::ColliderChanged(Collider2D& collider) {
  if (collider.state_) collider.state_->dirty = true;
}

void World2D::Clear(Collider2D& collider) {
  Collider2DState& s = *collider.state_;
  // A static body belongs to this collider alone and takes its fixtures with it. A Rigidbody2D's
  // body stays, so there the fixtures are removed one by one.
  if (s.staticBody) {
    world_.DestroyBody(s.staticBody);
    s.staticBody = nullptr;
  } else {
    for (b2Fixture* f : s.fixtures) f->GetBody()->DestroyFixture(f);
  }
  // The body has lost shapes, so its centre of mass and inertia no longer hold.
  if (s.body && s.body->state_) s.body->state_->massDirty = true;
  s.fixtures.clear();
  s.body = nullptr;
  s.dirty = true;
}

// Clearing first makes a rebuild replace the old fixtures instead of adding to them.
void World2D::Build(Collider2D& collider) {
  Clear(collider);
  Collider2DState& s = *collider.state_;
  const Transform& t = collider.GetTransform();
  s.body = BodyFor(collider, bodies_);
  b2Body* target;
  if (s.body) {
    target = s.body->state_->body;
    s.body->state_->massDirty = true;
  } else {
    const b2Transform pose = Pose2D(t);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    target = s.staticBody = world_.CreateBody(&def);
  }
  const b2Transform frame = target->GetTransform();
  ShapeBuild2D build(t, collider.offset(), frame);
  collider.BuildShapes(build);
  for (const auto& shape : build.shapes) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = collider.density();
    def.friction = 0.4f;
    def.isSensor = collider.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // The library clones the shape, so those in the builder may go at the end of this function.
    s.fixtures.push_back(target->CreateFixture(&def));
  }
  // Three points catch shift, turn and scale relative to the body, yet stay the same when both
  // move together. A collider two units right of its body has the keys (2,0), (3,0), (2,1);
  // doubling its x scale moves the second to (4,0).
  const Vector3 points[3] = {t.TransformPoint(Vector3::zero), t.TransformPoint(Vector3::right),
                             t.TransformPoint(Vector3::up)};
  for (int i = 0; i < 3; ++i) s.key[i] = b2MulT(frame, b2Vec2(points[i].x, points[i].y));
  s.changeCount = t.ChangeCount();
  s.dirty = false;
}

void World2D::AddBody(Rigidbody2D& body) {
  auto state = std::make_unique<Body2DState>();
  state->owner = &body;
  const b2Transform pose = Pose2D(body.GetTransform());
  b2BodyDef def;
  def.type = TypeOf2D(body.bodyType());
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  state->body = world_.CreateBody(&def);
  state->changeCount = body.GetTransform().ChangeCount();
  // The state has to be in place before ApplyBody, which reads it.
  body.state_ = std::move(state);
  bodies_.push_back(&body);
  ApplyBody(body);
  // Colliders already present on this object or below it may now belong to this body.
  attachDirty_ = true;
}

void World2D::RemoveBody(Rigidbody2D& body) {
  if (!body.state_) return;
  // Destroying the library's body destroys the fixtures of its colliders with it.
  for (Collider2D* c : colliders_) {
    // The lists are emptied before the body is destroyed; otherwise a later Clear would destroy
    // fixtures that are already gone.
    if (c->state_->body == &body) {
      c->state_->fixtures.clear();
      c->state_->body = nullptr;
      c->state_->dirty = true;
    }
  }
  world_.DestroyBody(body.state_->body);
  std::erase(bodies_, &body);
  body.state_.reset();
  attachDirty_ = true;
  if (colliders_.empty() && bodies_.empty() && effectors_.empty()) Drop();
}

void World2D::ApplyBody(Rigidbody2D& body) {
  Body2DState& s = *body.state_;
  b2Body& b = *s.body;
  b.SetType(TypeOf2D(body.bodyType()));
  b.SetGravityScale(body.gravityScale());
  b.SetLinearDamping(body.drag());
  b.SetAngularDamping(body.angularDrag());
  b.SetFixedRotation(body.freezeRotation());
  b.SetEnabled(body.simulated());
  // Changing the type or the rotation lock makes the library work the mass out from the densities
  // again, so the configured mass has to be put back.
  s.massDirty = true;
}

void World2D::UpdateMass(Rigidbody2D& body) {
  b2Body& b = *body.state_->body;
  body.state_->massDirty = false;
  if (b.GetType() != b2_dynamicBody) return;
  // Starts again from the shapes, so that repeated updates do not scale an earlier result.
  b.ResetMassData();
  // The shapes give the centre and the spread of the mass; the body's setting gives the mass.
  b2MassData data;
  b.GetMassData(&data);
  // Inertia grows in proportion to mass: shapes with mass 2 and inertia 0.5 under a body mass of 6
  // give 1.5. The test avoids a division by zero when the shapes carry no mass.
  if (data.mass > 0) data.I *= body.mass() / data.mass;
  data.mass = body.mass();
  b.SetMassData(&data);
}

void World2D::AddEffector(BuoyancyEffector2D& effector) { effectors_.push_back(&effector); }

void World2D::RemoveEffector(BuoyancyEffector2D& effector) {
  std::erase(effectors_, &effector);
  if (colliders_.empty() && bodies_.empty() && effectors_.empty()) Drop();
}

}  // namespace Engine::PhysicsDetail
