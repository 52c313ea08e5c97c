// Reading the 3D world's touches from its contact manifolds after a step.

#include "engine/physics/world_3d.h"
#include "engine/scene/transform.h"

namespace Engine {

Transform* Collision::transform() const {
  Collider* c = collider.Get();
  return c ? &c->GetTransform() : nullptr;
}

}  // namespace Engine

namespace Engine::PhysicsDetail {
namespace {

Vector3 VelocityOf(Rigidbody* body) { return body ? body->velocity() : Vector3::zero; }

}  // namespace

std::vector<TouchTracker<Contacts3D>::Notice> World3D::FindTouches() {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* first = m->getBody0();
    const btCollisionObject* second = m->getBody1();
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* a = Resolve(first, p.m_index0);
      Collider* b = Resolve(second, p.m_index1);
      if (!a || !b || a == b) continue;
      // The library keeps a point a little while after the shapes part; a touch starts only
      // once they meet, and ends once the library lets the last point go.
      if (p.getDistance() > 0 && !touches_.Touched(a, b)) continue;
      bool swapped = false;
      auto& touch = touches_.Found(a, b, a->isTrigger() || b->isTrigger(), swapped);
      // The point's normal is on the second object, pointing towards the first.
      const Vector3 normal = FromBt(p.m_normalWorldOnB);
      const Vector3 point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5);
      touch.points.push_back(
          ContactPoint{point, swapped ? -normal : normal, static_cast<float>(p.getDistance())});
    }
  }
  auto notices = touches_.Finish();
  for (auto& n : notices) {
    for (auto* side : {&n.touch.a, &n.touch.b}) {
      Collider* c = side->collider.Get();
      Rigidbody* body = c && c->state_ ? c->state_->body : nullptr;
      side->body = body;
      side->velocity = VelocityOf(body);
    }
  }
  return notices;
}

}  // namespace Engine::PhysicsDetail
