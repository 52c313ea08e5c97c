// Pairs of colliders kept from touching: stored by identity, set on the world's objects at every
// rebuild, so that a pair outlives changes of shapes and bodies.

#include <algorithm>

#include "engine/physics/ignored_pairs.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_3d.h"

namespace Engine {

namespace PhysicsDetail {

// The one list that IgnoreCollision edits, GetIgnoreCollision reads and ApplyIgnoredPairs puts
// into effect. It holds ids, so no entry points at a destroyed collider.
std::vector<std::pair<ObjectId, ObjectId>>& IgnoredColliderPairs() {
  static std::vector<std::pair<ObjectId, ObjectId>> pairs;
  return pairs;
}

void World3D::ApplyIgnoredPairs() {
  auto& pairs = IgnoredColliderPairs();
  DropDeadPairs(pairs);
  // Finds the Bullet object that carries a collider: its own, or its body's when the shape is part
  // of a compound. In the second case the flag is set on the whole body's object.
  auto worldObjectOf = [](const ColliderState& state) -> btCollisionObject* {
    if (state.object) return state.object.get();
    if (state.inCompound && state.body) return state.body->state_->body.get();
    return nullptr;
  };
  for (const auto& [first, second] : pairs) {
    auto* a = dynamic_cast<Collider*>(Object::Find(first));
    auto* b = dynamic_cast<Collider*>(Object::Find(second));
    // A collider outside the world is passed over, but its pair stays listed for a later rebuild.
    if (!a || !b || !a->state_ || !b->state_) continue;
    btCollisionObject* objectA = worldObjectOf(*a->state_);
    btCollisionObject* objectB = worldObjectOf(*b->state_);
    // Two shapes in one compound resolve to the same object, which has nothing to ignore.
    if (!objectA || !objectB || objectA == objectB) continue;
    // Set on both objects, and recorded so that DropIgnoredPairs can undo exactly these flags.
    objectA->setIgnoreCollisionCheck(objectB, true);
    objectB->setIgnoreCollisionCheck(objectA, true);
    ignoredApplied_.emplace_back(objectA, objectB);
  }
}

// Must run while the recorded objects still exist, because it calls through their pointers.
void World3D::DropIgnoredPairs() {
  for (const auto& [a, b] : ignoredApplied_) {
    a->setIgnoreCollisionCheck(b, false);
    b->setIgnoreCollisionCheck(a, false);
  }
  ignoredApplied_.clear();
}

}  // namespace PhysicsDetail

namespace Physics {

void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
  if (!PhysicsDetail::SetPair(PhysicsDetail::IgnoredColliderPairs(), collider1.Id(), collider2.Id(),
                              ignore))
    return;
  // Without a world the stored pair is enough; the next ApplyIgnoredPairs picks it up.
  if (PhysicsDetail::World3D* world = PhysicsDetail::World3D::IfAny()) world->Invalidate();
}

bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
  return PhysicsDetail::HasPair(PhysicsDetail::IgnoredColliderPairs(), collider1.Id(),
                                collider2.Id());
}

}  // namespace Physics

}  // namespace Engine
