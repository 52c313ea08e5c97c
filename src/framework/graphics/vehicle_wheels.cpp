/*
 * Moves a trailing back wheel and spins wheels from transform positions alone. VehicleTurning
 * measures its hitch length when enabled, then on each late update pulls the wheel to that
 * distance behind the turn root and turns both to face along the line between them. VehicleWheel
 * compares its position with the one kept from its last update and turns itself by the signed
 * distance moved. Both depend on state from the previous update, so the first one after enabling
 * starts from the current pose.
 */
#include "framework/graphics/vehicle_wheels.h"

#include <algorithm>

#include "engine/base/quaternion.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/util/axis_utils.h"

using namespace Engine;

namespace Lumora {

Transform& VehicleTurning::TurnRoot() {
  return customTurnRoot ? customTurnRoot->GetTransform() : Owner().GetTransform();
}

Transform* VehicleTurning::BackWheel() { return backWheel ? &backWheel->GetTransform() : nullptr; }

// Null when there is no custom parent and the owner itself has no parent.
Transform* VehicleTurning::BackWheelParent() {
  return customWheelParent ? &customWheelParent->GetTransform() : Owner().GetTransform().parent();
}

void VehicleTurning::OnEnable() {
  if (!backWheel) {
    SetEnabled(false);
    return;
  }
  Transform& wheel = *BackWheel();
  // The wheel may be the owner itself, which must not be detached from its own hierarchy. On a
  // later enable the wheel is usually already detached, and the flag keeps its value from the
  // first time.
  if (wheel.IsChildOf(Owner().GetTransform()) && &wheel != &Owner().GetTransform()) {
    // Detached, so that it no longer moves with the root; it is ours to destroy now.
    wheel.SetParent(BackWheelParent());
    shouldDestroyBackWheel_ = true;
  }
  distance_ = Vector3::Distance(Owner().GetTransform().position(), wheel.position());
  // OnDisable must pass the same update type and flag to take this registration back.
  Updater::Register(this, UpdateType::Late, false);
}

void VehicleTurning::OnDisable() { Updater::Unregister(this, UpdateType::Late, false); }

void VehicleTurning::OnDestroy() {
  // A detached wheel no longer goes away with the owner's hierarchy, so it is destroyed here; a
  // wheel that was never below the owner is left alone.
  if (backWheel && shouldDestroyBackWheel_) DestroyImmediate(backWheel.Get());
}

void VehicleTurning::DoUpdate(float dt, UpdateType, bool) {
  Transform* wheel = BackWheel();
  if (!wheel) return;
  Transform& root = TurnRoot();
  const Vector3 r = root.position(), w = wheel->position();
  // With distance_ = 2, a wheel at (0, 0, -2) and the root moved to (1, 0, 0), the offset (-1, 0,
  // -2) is scaled to about (-0.89, 0, -1.79), so the target is about (0.11, 0, -1.79).
  Vector3 target = r + (w - r).normalized() * distance_;
  if (mixWithCurrent > 0) {
    // This reads the root's forward from before this update's turn, so it has to come before
    // SetRotation. At mixWithCurrent = 3 and dt = 0.02 the target moves 6% of the way to the
    // straight position.
    Vector3 straight = r - root.forward().normalized() * distance_;
    target = target + (straight - target) * std::clamp(mixWithCurrent * dt, 0.0f, 1.0f);
  }
  wheel->SetPosition(target);
  Quaternion look = Quaternion::LookRotation(r - target, Vector3(0, 1, 0));
  root.SetRotation(look);
  wheel->SetRotation(look);
}

// Only the position is set; the rotations follow in the next DoUpdate. distance_ is 0 until
// OnEnable has measured it, and then the wheel would land on the root.
void VehicleTurning::ResetWheel() {
  Transform* wheel = BackWheel();
  if (!wheel) return;
  Transform& root = TurnRoot();
  wheel->SetPosition(root.position() - root.forward().normalized() * distance_);
}

void VehicleTurning::Describe(TypeBuilder<VehicleTurning>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("customTurnRoot", &VehicleTurning::customTurnRoot)
      .Field("backWheel", &VehicleTurning::backWheel)
      .Field("customWheelParent", &VehicleTurning::customWheelParent)
      .Field("mixWithCurrent", &VehicleTurning::mixWithCurrent)
      .Method("ResetWheel", &VehicleTurning::ResetWheel);
}

// The axis choices are turned into vectors only here, so a later change to axes or fwAxes has no
// effect until this runs again.
void VehicleWheel::OnLoaded() {
  axesDir = Vector3(AxisUtils::Dir(axes));
  fwAxesDir = Vector3(AxisUtils::Dir(fwAxes));
}

void VehicleWheel::OnLateUpdate() {
  if (!Spinning || radius == 0) return;
  Transform& t = Owner().GetTransform();
  const Vector3 p = t.position();
  float d = 0;
  // Without a kept position there is no move to measure, so d stays 0. OnDisable clears lastPos,
  // so that distance covered while disabled does not count as one jump.
  if (lastPos) {
    lastDiff = p - *lastPos;
    d = lastDiff.magnitude();
    // Without a parent the forward axis is read in world space.
    Vector3 forward = t.parent() ? t.parent()->TransformDirection(fwAxesDir) : fwAxesDir;
    // The whole length of the move counts and the forward axis gives only the sign: with forward
    // along x, a move of (3, 0, 4) gives 5 and (-3, 0, 4) gives -5. The parent's axis is used
    // because the wheel's own axes turn with its spin.
    if (Vector3::Dot(lastDiff, forward) < 0) d = -d;
  }
  lastSpin = mult * (d * radius / 6.2831855f * 360);
  // Multiplying from the left turns the wheel about axesDir in its parent's space.
  t.SetLocalRotation(Quaternion::AngleAxis(lastSpin, axesDir) * t.localRotation());
  lastPos = p;
}

void VehicleWheel::OnDrawGizmos() {
  Transform& t = Owner().GetTransform();
  DebugDraw::SetGizmoColor(Color(1, 1, 1, 1));
  DebugDraw::GizmoWireSphere(t.position(), radius);
  Vector3 forward = t.parent() ? t.parent()->TransformDirection(fwAxesDir) : fwAxesDir;
  DebugDraw::SetGizmoColor(Color(0, 0, 1, 1));
  DebugDraw::GizmoLine(t.position(), t.position() + forward * (2 * radius));
  DebugDraw::SetGizmoColor(Color(1, 0, 0, 1));
  // A negative mult flips this line, so it shows the direction of the spin as well as its axis.
  DebugDraw::GizmoLine(t.position(),
                       t.position() + t.TransformDirection(axesDir) * (2 * radius * mult));
}

void VehicleWheel::Describe(TypeBuilder<VehicleWheel>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("radius", &VehicleWheel::radius)
      .Field("mult", &VehicleWheel::mult)
      .Field("axes", &VehicleWheel::axes)
      .Field("fwAxes", &VehicleWheel::fwAxes)
      .Field("Spinning", &VehicleWheel::Spinning);
}

}  // namespace Lumora
