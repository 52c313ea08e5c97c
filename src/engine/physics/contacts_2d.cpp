// Reading the 2D world's touches from its contact list after a step.

#include "engine/physics/world_2d.h"
#include "engine/scene/transform.h"

namespace Engine {

Transform* Collision2D::transform() const {
  Collider2D* c = collider.Get();
  return c ? &c->GetTransform() : nullptr;
}

}  // namespace Engine

namespace Engine::PhysicsDetail {

std::vector<TouchTracker<Contacts2D>::Notice> World2D::FindTouches() {
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    // The library lists a contact as soon as the bounding boxes of two fixtures overlap, so pairs
    // whose shapes do not meet yet are passed over here.
    if (!contact->IsTouching()) continue;
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = Resolve(fa);
    Collider2D* b = Resolve(fb);
    if (!a || !b || a == b) continue;
    bool swapped = false;
    // One sensor is enough to make the pair a trigger touch, and such a touch carries no points.
    // When `swapped` comes back true, the normal below is negated, so it points towards the other
    // side of the pair.
    auto& touch = touches_.Found(a, b, fa->IsSensor() || fb->IsSensor(), swapped);
    if (touch.trigger) continue;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // The library's normal points from A to B; a's side wants it towards itself.
    const Vector2 normal = -FromB2(world.normal);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
      touch.points.push_back(ContactPoint2D{FromB2(world.points[i]), swapped ? -normal : normal,
                                            world.separations[i]});
    }
  }
  auto notices = touches_.Finish();
  for (auto& n : notices) {
    for (auto* side : {&n.touch.a, &n.touch.b}) {
      Collider2D* c = side->collider.Get();
      // By now a collider may be dead or without state. Its side then gets a null body and zero
      // velocity, and the notice is still returned.
      Rigidbody2D* body = c && c->state_ ? c->state_->body : nullptr;
      side->body = body;
      side->velocity = body ? body->velocity() : Vector2::zero;
    }
  }
  return notices;
}

}  // namespace Engine::PhysicsDetail
