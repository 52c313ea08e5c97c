/*
 * Folds a number through the list of steps, each result being the next step's input, and hands the
 * outcome to five events in a fixed order. DoTransform runs the whole chain before the first event
 * fires, so a handler that changes a step through _SetT affects later calls, not the values still
 * to be sent in this one. The work is done in double, except inside a curve step, and is narrowed
 * only when an event is invoked. NaN and infinity are not stopped between steps.
 */
#include "framework/components/numbers/number_transformer.h"

#include <cmath>
#include <limits>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/math_utils.h"

namespace Lumora {

namespace {

// Changes base by dividing logarithms: 8 to base 2 gives 3. A negative d becomes NaN through
// std::log.
double LogBase(double d, double a) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (std::isnan(d) || std::isnan(a) || a == 1.0) return nan;
  // Without this, dividing by an infinite logarithm would give a plausible 0 instead of NaN.
  if ((a == 0.0 || a == std::numeric_limits<double>::infinity()) && d != 1.0) return nan;
  return std::log(d) / std::log(a);
}

double RoundPoints(double d, double a) {
  // The fraction of a is dropped, so 2.9 means two decimals.
  const int decimals = static_cast<int>(std::trunc(a));
  if (decimals < 0 || decimals > 15) return d;  // outside what the step takes
  const double scale = std::pow(10.0, decimals);
  // Scales up, rounds and scales back: 0.125 to two decimals becomes 12.5, then 12 by the
  // half-to-even rule, then 0.12.
  return Engine::Mathf::RoundHalfEven(d * scale) / scale;
}

}  // namespace

double NumberTransformer::Transformation::Transform(double d) const {
  switch (type) {
    case Type::Add:
      return d + a;
    case Type::Subtract:
      return d - a;
    case Type::Multiply:
      return d * a;
    case Type::Divide:
      // Floating-point division, so a zero divisor yields infinity or NaN, which then travels down
      // the chain.
      return d / a;
    case Type::Modulus:
      // The result takes the sign of d: -7 by 3 gives -1, not 2.
      return std::fmod(d, a);
    case Type::Power:
      return std::pow(d, a);
    case Type::Log:
      return LogBase(d, a);
    case Type::Min:
      // std::min and std::max alone would return a NaN or drop it depending on argument order; the
      // test makes either NaN win.
      return std::isnan(d) || std::isnan(a) ? std::nan("") : std::min(d, a);
    case Type::Max:
      return std::isnan(d) || std::isnan(a) ? std::nan("") : std::max(d, a);
    case Type::Lerp:
      // In the four interpolation steps the input goes last, after a and b; in Clamp, Repeat and
      // PingPong it goes first.
      return MathUtils::Lerp(a, b, d);
    case Type::LerpUnclamped:
      return MathUtils::LerpUnclamped(a, b, d);
    case Type::InverseLerp:
      return MathUtils::InverseLerp(a, b, d);
    case Type::InverseLerpUnclamped:
      return MathUtils::InverseLerpUnclamped(a, b, d);
    case Type::Clamp:
      return MathUtils::Clamp(d, a, b);
    case Type::Repeat:
      return MathUtils::Repeat(d, a, b);
    case Type::PingPong:
      return MathUtils::PingPong(d, a, b);
    case Type::Round:
      // Exact halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
      return Engine::Mathf::RoundHalfEven(d);
    case Type::RoundPoints:
      return RoundPoints(d, a);
    case Type::Ceil:
      return std::ceil(d);
    case Type::Floor:
      return std::floor(d);
    case Type::Sin:
      // The trigonometric steps work in radians, so an angle in degrees needs a Multiply step
      // before them.
      return std::sin(d);
    case Type::Cos:
      return std::cos(d);
    case Type::Tan:
      return std::tan(d);
    case Type::Cotan:
      return 1.0 / std::tan(d);
    case Type::Sinh:
      return std::sinh(d);
    case Type::Cosh:
      return std::cosh(d);
    case Type::Tanh:
      return std::tanh(d);
    case Type::Cotanh:
      return 1.0 / std::tanh(d);
    case Type::Asin:
      return std::asin(d);
    case Type::Acos:
      return std::acos(d);
    case Type::Atan:
      return std::atan(d);
    case Type::Sqrt:
      return std::sqrt(d);
    case Type::Absolute:
      return std::fabs(d);
    case Type::Exponent:
      return std::exp(d);
    case Type::Reciprocal:
      return 1.0 / d;
    case Type::Truncate:
      return std::trunc(d);
    case Type::Fraction:
      // Keeps the sign: -2.75 gives -0.75.
      return d - std::trunc(d);
    case Type::Bool:
      // NaN fails the comparison and so gives 0, as do zero and negatives.
      return d > 0 ? 1.0 : 0.0;
    case Type::Curve:
      // The curve is evaluated in float, so digits beyond that precision are lost here; without a
      // curve the number passes unchanged.
      return curve ? static_cast<double>(curve->Evaluate(static_cast<float>(d))) : d;
  }
  return d;
}

double NumberTransformer::Calculate(double val) const {
  // Order matters: 3 through Multiply by 2 and then Add 1 gives 7, the other way round 8. An empty
  // list returns the input.
  for (const Transformation& t : transformations) val = t.Transform(val);
  return val;
}

void NumberTransformer::DoTransform(double val) {
  const double r = Calculate(val);
  // Carries no number and fires first, before any of the typed events.
  events.onValue.Invoke();
  // Beyond the int range, or NaN, the int event gets 0.
  const double whole = std::trunc(r);
  // The range is tested before the cast because converting an out-of-range double to int is
  // undefined; NaN fails both comparisons.
  events.onValueInt.Invoke(whole >= -2147483648.0 && whole <= 2147483647.0 ? int(whole) : 0);
  events.onValueFloat.Invoke(static_cast<float>(r));
  events.onValueDouble.Invoke(r);
  // Tests the unrounded result, so 0.4 sends true here although the int event got 0.
  events.onValueBool.Invoke(r > 0);
}

double NumberTransformer::_GetT(int index, bool isA) const {
  // The sign is checked first, and the size is cast to int so that both comparisons are signed.
  if (index < 0 || index >= static_cast<int>(transformations.size())) return 0.0;
  return isA ? transformations[index].a : transformations[index].b;
}

// Only stores the parameter: no event fires, and the new value counts from the next Calculate.
void NumberTransformer::_SetT(int index, bool isA, double value) {
  if (index < 0 || index >= static_cast<int>(transformations.size())) return;
  (isA ? transformations[index].a : transformations[index].b) = value;
}

void NumberTransformer::Transformation::Describe(Engine::TypeBuilder<Transformation>& type) {
  type.Name("Lumora.NumberTransformer.Transformation")
      .Constructor<>()
      .Field("type", &Transformation::type)
      .Field("a", &Transformation::a)
      .Field("b", &Transformation::b)
      .Field("curve", &Transformation::curve)
      .Method("Transform", &Transformation::Transform);
}

void NumberTransformer::ConfigEvents::Describe(Engine::TypeBuilder<ConfigEvents>& type) {
  type.Name("Lumora.NumberTransformer.ConfigEvents")
      .Constructor<>()
      .Field("onValue", &ConfigEvents::onValue)
      .Field("onValueInt", &ConfigEvents::onValueInt)
      .Field("onValueFloat", &ConfigEvents::onValueFloat)
      .Field("onValueDouble", &ConfigEvents::onValueDouble)
      .Field("onValueBool", &ConfigEvents::onValueBool);
}

void NumberTransformer::Describe(Engine::TypeBuilder<NumberTransformer>& type) {
  using N = NumberTransformer;
  // The step properties cover indexes 0 to 4 whatever the list's length; later steps are reached
  // through transformations. Another pair needs both a macro line in the header and its
  // registration here.
  type.Name("Lumora.NumberTransformer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("transformations", &N::transformations)
      .Field("events", &N::events)
      .Property("Events", &N::Events)
      .Method("TransformInt", &N::TransformInt)
      .Method("TransformFloat", &N::TransformFloat)
      .Method("TransformDouble", &N::TransformDouble)
      .Method("TransformBool", &N::TransformBool)
      .Method("DoTransform", &N::DoTransform)
      .Method("Calculate", &N::Calculate)
      .Property("Transformation_0_A", &N::Transformation_0_A, &N::SetTransformation_0_A)
      .Property("Transformation_0_B", &N::Transformation_0_B, &N::SetTransformation_0_B)
      .Property("Transformation_1_A", &N::Transformation_1_A, &N::SetTransformation_1_A)
      .Property("Transformation_1_B", &N::Transformation_1_B, &N::SetTransformation_1_B)
      .Property("Transformation_2_A", &N::Transformation_2_A, &N::SetTransformation_2_A)
      .Property("Transformation_2_B", &N::Transformation_2_B, &N::SetTransformation_2_B)
      .Property("Transformation_3_A", &N::Transformation_3_A, &N::SetTransformation_3_A)
      .Property("Transformation_3_B", &N::Transformation_3_B, &N::SetTransformation_3_B)
      .Property("Transformation_4_A", &N::Transformation_4_A, &N::SetTransformation_4_A)
      .Property("Transformation_4_B", &N::Transformation_4_B, &N::SetTransformation_4_B);
}

}  // namespace Lumora
