#pragma once
// Takes a number from an event wired in content, runs it through a chain of arithmetic steps set
// in content and sends the result on as int, float, double and bool, so that a slider's 0 to 1
// can become an angle, a count or a switch without code. It keeps nothing between calls.

#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "framework/core/runtime/typed_events.h"

namespace Lumora {

class NumberTransformer : public Engine::Component {
 public:
  enum class Type : int {
    Add = 0,
    Subtract = 1,
    Multiply = 2,
    Divide = 3,
    Modulus = 4,
    Power = 5,
    Log = 6,
    Min = 10,
    Max = 11,
    Lerp = 100,
    LerpUnclamped = 101,
    InverseLerp = 102,
    InverseLerpUnclamped = 103,
    Clamp = 110,
    Repeat = 111,
    PingPong = 112,
    Round = 200,
    RoundPoints = 201,
    Ceil = 202,
    Floor = 203,
    Sin = 210,
    Cos = 211,
    Tan = 212,
    Cotan = 213,
    Sinh = 214,
    Cosh = 215,
    Tanh = 216,
    Cotanh = 217,
    Asin = 220,
    Acos = 221,
    Atan = 222,
    Sqrt = 230,
    Absolute = 231,
    Exponent = 232,
    Reciprocal = 233,
    Truncate = 234,
    Fraction = 235,
    Bool = 250,
    Curve = 300,
  };

  struct Transformation {
    Type type = Type::Add;
    double a = 0.0;
    double b = 0.0;
    std::shared_ptr<Engine::AnimationCurve> curve;  // may be none

    // One step; a type outside the table passes the number through.
    double Transform(double d) const;
    static void Describe(Engine::TypeBuilder<Transformation>& type);
  };

  struct ConfigEvents {
    Engine::PersistentCallList onValue;
    IntEvent onValueInt;
    FloatEvent onValueFloat;
    DoubleEvent onValueDouble;
    BoolEvent onValueBool;
    static void Describe(Engine::TypeBuilder<ConfigEvents>& type);
  };

  std::vector<Transformation> transformations;
  ConfigEvents events;
  const ConfigEvents& Events() const { return events; }

  void TransformInt(int v) { DoTransform(v); }
  void TransformFloat(float v) { DoTransform(v); }
  void TransformDouble(double v) { DoTransform(v); }
  void TransformBool(bool b) { DoTransform(b ? 1.0 : 0.0); }
  // The chain's result to every event: plain, int (toward zero), float, double, and above 0.
  void DoTransform(double val);
  double Calculate(double val) const;

  // The a and b of the first five steps, for other events to drive; 0 and ignored past the end.
  double _GetT(int index, bool isA) const;
  void _SetT(int index, bool isA, double value);
#define LUMORA_STEP_PARAMETER(I, L, IS_A)                                  \
  float Transformation_##I##_##L() const { return float(_GetT(I, IS_A)); } \
  void SetTransformation_##I##_##L(float v) { _SetT(I, IS_A, v); }
  LUMORA_STEP_PARAMETER(0, A, true)
  LUMORA_STEP_PARAMETER(0, B, false)
  LUMORA_STEP_PARAMETER(1, A, true)
  LUMORA_STEP_PARAMETER(1, B, false)
  LUMORA_STEP_PARAMETER(2, A, true)
  LUMORA_STEP_PARAMETER(2, B, false)
  LUMORA_STEP_PARAMETER(3, A, true)
  LUMORA_STEP_PARAMETER(3, B, false)
  LUMORA_STEP_PARAMETER(4, A, true)
  LUMORA_STEP_PARAMETER(4, B, false)
#undef LUMORA_STEP_PARAMETER

  static void Describe(Engine::TypeBuilder<NumberTransformer>& type);
};

}  // namespace Lumora
