#pragma once
// Small flag sets chosen in settings: life moments of a component, logic operators, mesh
// channels and transform properties, each with its helper. -1 stands for every flag.

#include <initializer_list>
#include <span>

#include "engine/base/lazy_sequence.h"

namespace Lumora {

enum class LifecycleStage : int {
  None = 0,
  Created = 2,
  Enabled = 4,
  FirstFrame = 8,
  Frame = 16,
  LateFrame = 32,
  PhysicsStep = 64,
  AppPause = 128,
  AppQuit = 256,
  Disabled = 512,
  Destroyed = 1024,
};
enum class LogicOperatorType : int { AND = 1, OR = 2, XOR = 4 };
enum class MeshProp : int {
  Verts = 1,
  Norms = 2,
  Tris = 4,
  Colors = 8,
  Tangents = 16,
  UV1s = 32,
  UV2s = 64,
  UV3s = 128,
  UV4s = 256,
  UV5s = 512,
  UV6s = 1024,
  UV7s = 2048,
  UV8s = 4096,
};
enum class TransformProperty : int { Position = 1, Rotation = 2, Scale = 4 };

template <class E>
concept SmallFlag = std::same_as<E, LifecycleStage> || std::same_as<E, LogicOperatorType> ||
    std::same_as<E, MeshProp> || std::same_as<E, TransformProperty>;
template <SmallFlag E>
constexpr E operator|(E a, E b) {
  return E(int(a) | int(b));
}
// Despite its name, IsAll holds for any one stage set (and for -1).
namespace LifecycleStageUtils {
constexpr bool IsAll(LifecycleStage v) { return int(v) == -1 || (int(v) & 2046) != 0; }
constexpr bool Contains(LifecycleStage v, LifecycleStage o) { return (int(v) & int(o)) != 0; }
}  // namespace LifecycleStageUtils
// IsAll here too holds for any one operator bit set (and for -1).
namespace LogicOperatorTypeUtils {
constexpr bool IsAll(LogicOperatorType v) { return int(v) == -1 || (int(v) & 7) != 0; }
constexpr bool Contains(LogicOperatorType v, LogicOperatorType o) { return (int(v) & int(o)) != 0; }
// Folds the values with the operator from the first on; false for none. Any other operator value
// gives the first value.
bool Combine(LogicOperatorType type, std::span<const bool> values);
bool Combine(LogicOperatorType type, std::initializer_list<bool> values);
// Reads the sequence three times (empty?, first, the rest), so it must repeat itself.
bool Combine(LogicOperatorType type, const Engine::LazySequence<bool>& values);
}  // namespace LogicOperatorTypeUtils

namespace MeshPropExt {
inline constexpr MeshProp AllProps[] = {
    MeshProp::Verts, MeshProp::Norms, MeshProp::Tris, MeshProp::Colors, MeshProp::Tangents,
    MeshProp::UV1s,  MeshProp::UV2s,  MeshProp::UV3s, MeshProp::UV4s,   MeshProp::UV5s,
    MeshProp::UV6s,  MeshProp::UV7s,  MeshProp::UV8s};
constexpr bool Contains(MeshProp v, MeshProp o) { return (int(v) & int(o)) != 0; }
}  // namespace MeshPropExt

namespace TransformPropertyExt {
constexpr bool IsAll(TransformProperty v) { return int(v) == -1 || (int(v) & 7) == 7; }
constexpr bool Contains(TransformProperty v, TransformProperty o) {
  return (int(v) & int(o)) == int(o);
}
}  // namespace TransformPropertyExt

}  // namespace Lumora
