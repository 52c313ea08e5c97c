/*
 * Holds the 3D settings' accessors and the calls that sync, step and reset the world by hand.
 * Settings live in one shared Config, so they can be changed before a world exists, and no call
 * here creates one. Changes to gravity or the layer matrix also invalidate a world that is there.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/world_3d.h"

namespace Engine::Physics {

using PhysicsDetail::Config;
using PhysicsDetail::World3D;

namespace {

void CheckLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::kLayerCount)
    throw std::out_of_range("a layer is a number from 0 to 31");
}

}  // namespace

Vector3 gravity() { return Config().gravity; }

void SetGravity(Vector3 value) {
  Config().gravity = value;
  if (World3D* world = World3D::IfAny()) world->Invalidate();
}

bool queriesHitTriggers() { return Config().queriesHitTriggers; }
void SetQueriesHitTriggers(bool value) { Config().queriesHitTriggers = value; }
bool autoSimulation() { return Config().autoSimulation; }
void SetAutoSimulation(bool value) { Config().autoSimulation = value; }
bool autoSyncTransforms() { return Config().autoSyncTransforms; }
void SetAutoSyncTransforms(bool value) { Config().autoSyncTransforms = value; }

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  unsigned* masks = Config().layerMasks;
  if (ignore) {
    // A set bit means the two layers collide. Both rows are written to keep the matrix symmetric:
    // ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5. The getter can therefore read one
    // row only.
    masks[layer1] &= ~(1u << layer2);
    masks[layer2] &= ~(1u << layer1);
  } else {
    masks[layer1] |= 1u << layer2;
    masks[layer2] |= 1u << layer1;
  }
  if (World3D* world = World3D::IfAny()) world->Invalidate();
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return (Config().layerMasks[layer1] & (1u << layer2)) == 0;
}

void SyncTransforms() {
  if (World3D* world = World3D::IfAny()) world->Sync();
}

void Simulate(float step) {
  if (World3D* world = World3D::IfAny()) {
    world->Sync();
    world->Step(step);
  }
}

void Reset() {
  World3D::Drop();
  Config() = PhysicsDetail::Settings();
  // The ignored pairs are kept apart from the settings, so the fresh Settings above does not clear
  // them.
  PhysicsDetail::IgnoredColliderPairs().clear();
  LayerMask::ResetNames();
}

}  // namespace Engine::Physics
