/*
 * Registers the physics enums, the 3D and 2D components and a small static class for layer lookups
 * with the reflection registry, all in one run of RegisterTypes. Enums are spelled out entry by
 * entry here, while the members of classes such as Rigidbody and BoxCollider are listed in their
 * own Describe functions. A new component therefore needs a Register line here as well as its
 * Describe.
 */
#include "engine/physics/register_types.h"

#include "engine/physics/buoyancy_effector_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"

namespace Engine::PhysicsTypes {
namespace {

// Content passes text as std::string.
int NameToLayer(const std::string& name) { return LayerMask::NameToLayer(name); }
// Passes the names straight through; the wrapper gives the registry a plain function with exactly
// this signature to point to.
int GetMask(const std::vector<std::string>& names) { return LayerMask::GetMask(names); }

}  // namespace

void RegisterTypes() {
  // A named local, so the scope lasts to the end of the function and covers every registration
  // below. An unnamed temporary would end on this very line.
  TypeRegistry::ModuleScope module("Physics");
  // The names are separate strings: a new enumerator stays unknown to the registry until it has an
  // entry here.
  TypeBuilder<ForceMode>()
      .Entry("Force", ForceMode::Force)
      .Entry("Impulse", ForceMode::Impulse)
      .Entry("VelocityChange", ForceMode::VelocityChange)
      .Entry("Acceleration", ForceMode::Acceleration);
  // Flags marks values that combine as bits. FreezePosition is 2 + 4 + 8 = 14, and FreezeAll is 14
  // + 112 = 126.
  TypeBuilder<RigidbodyConstraints>()
      .Flags()
      .Entry("None", RigidbodyConstraints::None)
      .Entry("FreezePositionX", RigidbodyConstraints::FreezePositionX)
      .Entry("FreezePositionY", RigidbodyConstraints::FreezePositionY)
      .Entry("FreezePositionZ", RigidbodyConstraints::FreezePositionZ)
      .Entry("FreezeRotationX", RigidbodyConstraints::FreezeRotationX)
      .Entry("FreezeRotationY", RigidbodyConstraints::FreezeRotationY)
      .Entry("FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ)
      .Entry("FreezePosition", RigidbodyConstraints::FreezePosition)
      .Entry("FreezeRotation", RigidbodyConstraints::FreezeRotation)
      .Entry("FreezeAll", RigidbodyConstraints::FreezeAll);
  TypeBuilder<CollisionDetectionMode>()
      .Entry("Discrete", CollisionDetectionMode::Discrete)
      .Entry("Continuous", CollisionDetectionMode::Continuous)
      .Entry("ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic)
      .Entry("ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative);
  TypeBuilder<QueryTriggerInteraction>()
      .Entry("UseGlobal", QueryTriggerInteraction::UseGlobal)
      .Entry("Ignore", QueryTriggerInteraction::Ignore)
      .Entry("Collide", QueryTriggerInteraction::Collide);
  TypeBuilder<RigidbodyType2D>()
      .Entry("Dynamic", RigidbodyType2D::Dynamic)
      .Entry("Kinematic", RigidbodyType2D::Kinematic)
      .Entry("Static", RigidbodyType2D::Static);
  TypeBuilder<ForceMode2D>()
      .Entry("Force", ForceMode2D::Force)
      .Entry("Impulse", ForceMode2D::Impulse);
  // Flags here too, since Rigidbody2D::SetFreezeRotation adds and removes a single bit among the
  // others.
  TypeBuilder<RigidbodyConstraints2D>()
      .Flags()
      .Entry("None", RigidbodyConstraints2D::None)
      .Entry("FreezePositionX", RigidbodyConstraints2D::FreezePositionX)
      .Entry("FreezePositionY", RigidbodyConstraints2D::FreezePositionY)
      .Entry("FreezeRotation", RigidbodyConstraints2D::FreezeRotation)
      .Entry("FreezePosition", RigidbodyConstraints2D::FreezePosition)
      .Entry("FreezeAll", RigidbodyConstraints2D::FreezeAll);
  // The base Collider goes ahead of the box, sphere and capsule, which name it as their base.
  Register<Collider>();
  Register<BoxCollider>();
  Register<SphereCollider>();
  Register<CapsuleCollider>();
  Register<MeshCollider>();
  Register<Rigidbody>();
  Register<JointDrive>();
  Register<ConfigurableJoint>();
  Register<Collider2D>();
  Register<BoxCollider2D>();
  Register<CircleCollider2D>();
  Register<EdgeCollider2D>();
  Register<Rigidbody2D>();
  Register<BuoyancyEffector2D>();
  // Functions only, with no constructor. LayerToName is bound directly, while the other two go
  // through the wrappers above.
  DescribeStaticClass("Engine.LayerMask")
      .Method("NameToLayer", &NameToLayer)
      .Method("GetMask", &GetMask)
      .Method("LayerToName", &LayerMask::LayerToName);
}

}  // namespace Engine::PhysicsTypes
