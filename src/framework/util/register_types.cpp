/*
 * Describes the utilities' enums and value types to the engine's type registry. RegisterTypes
 * opens a module scope, then runs the enum pass and the value pass while that scope is alive. Each
 * entry or field ties a text name to a compiled value or a member pointer, so a C++ rename that
 * leaves the text alone keeps the registered name.
 */
#include "framework/util/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/axis_utils.h"
#include "framework/util/canvas_group_feature.h"
#include "framework/util/color_utils.h"
#include "framework/util/comparison_operator.h"
#include "framework/util/field_type.h"
#include "framework/util/increment_value.h"
#include "framework/util/inspector_attributes.h"
#include "framework/util/padding.h"
#include "framework/util/quadratic_equation.h"
#include "framework/util/ranges.h"
#include "framework/util/rect_pivot.h"
#include "framework/util/serializable_vector.h"
#include "framework/util/small_flags.h"
#include "framework/util/to_int_type.h"
#include "framework/util/update_type.h"

namespace Lumora::Util {

using Engine::TypeBuilder;

namespace {
// Enumerators are passed beside their text, so the order of entries sets no number. Nothing walks
// an enum itself: a new enumerator needs its own entry here, or a place in the arrays that the
// loops read.
void RegisterEnums() {
  TypeBuilder<UpdateType>()
      .Name("Lumora.UpdateType")
      .Flags()
      .Entry("Normal", UpdateType::Normal)
      .Entry("Late", UpdateType::Late)
      .Entry("Fixed", UpdateType::Fixed);
  // The stages are powers of two from 2 to 1024, so one setting can hold several: Enabled with
  // Disabled is 4 + 512 = 516. None is 0 and has an entry of its own.
  TypeBuilder<LifecycleStage>()
      .Name("Lumora.LifecycleStage")
      .Flags()
      .Entry("None", LifecycleStage::None)
      .Entry("Created", LifecycleStage::Created)
      .Entry("Enabled", LifecycleStage::Enabled)
      .Entry("FirstFrame", LifecycleStage::FirstFrame)
      .Entry("Frame", LifecycleStage::Frame)
      .Entry("LateFrame", LifecycleStage::LateFrame)
      .Entry("PhysicsStep", LifecycleStage::PhysicsStep)
      .Entry("AppPause", LifecycleStage::AppPause)
      .Entry("AppQuit", LifecycleStage::AppQuit)
      .Entry("Disabled", LifecycleStage::Disabled)
      .Entry("Destroyed", LifecycleStage::Destroyed);
  // The operators have the bits 1, 2 and 4, yet Combine works with one at a time: AND joined with
  // OR is 3, which matches no case of its fold and yields the first value.
  TypeBuilder<LogicOperatorType>()
      .Name("Lumora.LogicOperatorType")
      .Flags()
      .Entry("AND", LogicOperatorType::AND)
      .Entry("OR", LogicOperatorType::OR)
      .Entry("XOR", LogicOperatorType::XOR);
  // A named builder, since the loop adds entries in separate statements. It lives until
  // RegisterEnums returns, past the enums described after it, while the unnamed builders end with
  // their own statement.
  TypeBuilder<MeshProp> mesh;
  mesh.Name("Lumora.MeshProp").Flags();
  // Each name must stand at the index of its flag in MeshPropExt::AllProps: index 5 joins UV1s
  // with 32. A new channel goes into both arrays at the same position, and the loop count of 13
  // must grow with them.
  const char* meshNames[] = {"Verts", "Norms", "Tris", "Colors", "Tangents", "UV1s", "UV2s",
                             "UV3s",  "UV4s",  "UV5s", "UV6s",   "UV7s",     "UV8s"};
  for (int i = 0; i < 13; ++i) mesh.Entry(meshNames[i], MeshPropExt::AllProps[i]);
  TypeBuilder<TransformProperty>()
      .Name("Lumora.TransformProperty")
      .Flags()
      .Entry("Position", TransformProperty::Position)
      .Entry("Rotation", TransformProperty::Rotation)
      .Entry("Scale", TransformProperty::Scale);
  TypeBuilder<Axis>()
      .Name("Lumora.Axis")
      .Flags()
      .Entry("X", Axis::X)
      .Entry("Y", Axis::Y)
      .Entry("Z", Axis::Z);
  TypeBuilder<Axis2D>().Name("Lumora.Axis2D").Flags().Entry("X", Axis2D::X).Entry("Y", Axis2D::Y);
  TypeBuilder<CanvasGroupFeature>()
      .Name("Lumora.CanvasGroupFeature")
      .Flags()
      .Entry("Alpha", CanvasGroupFeature::Alpha)
      .Entry("Interactable", CanvasGroupFeature::Interactable)
      .Entry("BlockRaycasts", CanvasGroupFeature::BlockRaycasts)
      .Entry("IgnoreParentGroups", CanvasGroupFeature::IgnoreParentGroups);
  TypeBuilder<ComparisonOperator>()
      .Name("Lumora.ComparisonOperator")
      .Flags()
      .Entry("Equal", ComparisonOperator::Equal)
      .Entry("NotEqual", ComparisonOperator::NotEqual)
      .Entry("Greater", ComparisonOperator::Greater)
      .Entry("GEqual", ComparisonOperator::GEqual)
      .Entry("Less", ComparisonOperator::Less)
      .Entry("LEqual", ComparisonOperator::LEqual);
  // No Flags here, as the pivots count from 1 to 9 in sequence: TopLeft joined with TopMid would
  // be 1 | 2 = 3, which is TopRight.
  TypeBuilder<RectPivot> pivot;
  pivot.Name("Lumora.RectPivot");
  // The names run row by row as AllPivots does, so index 4 joins Center with 5.
  const char* pivotNames[] = {"TopLeft",  "TopMid",  "TopRight", "MidLeft", "Center",
                              "MidRight", "BotLeft", "BotMid",   "BotRight"};
  for (int i = 0; i < 9; ++i) pivot.Entry(pivotNames[i], RectPivotsExt::AllPivots[i]);
  TypeBuilder<Side>()
      .Name("Lumora.Side")
      .Entry("None", Side::None)
      .Entry("Top", Side::Top)
      .Entry("Right", Side::Right)
      .Entry("Bottom", Side::Bottom)
      .Entry("Left", Side::Left);
  // Side3D numbers its members apart from Side: Bottom is 4 here and 3 there, Left 5 here and 4
  // there, so a number stored for one cannot be read as the other.
  TypeBuilder<Side3D>()
      .Name("Lumora.Side3D")
      .Entry("None", Side3D::None)
      .Entry("Top", Side3D::Top)
      .Entry("Right", Side3D::Right)
      .Entry("Front", Side3D::Front)
      .Entry("Bottom", Side3D::Bottom)
      .Entry("Left", Side3D::Left)
      .Entry("Back", Side3D::Back);
  TypeBuilder<Side8> side8;
  // None is added by hand because AllSides leaves it out. The names below then run clockwise from
  // Top, unlike the row order of the pivots, so index 7 joins TopLeft with 8.
  side8.Name("Lumora.Side8").Entry("None", Side8::None);
  const char* side8Names[] = {"Top",    "TopRight",   "Right", "BottomRight",
                              "Bottom", "BottomLeft", "Left",  "TopLeft"};
  for (int i = 0; i < 8; ++i) side8.Entry(side8Names[i], Side8Utils::AllSides[i]);
  TypeBuilder<FieldType>()
      .Name("Lumora.FieldType")
      .Entry("None", FieldType::None)
      .Entry("Bool", FieldType::Bool)
      .Entry("Int", FieldType::Int)
      .Entry("Long", FieldType::Long)
      .Entry("Float", FieldType::Float)
      .Entry("Double", FieldType::Double)
      .Entry("Color", FieldType::Color)
      .Entry("Vector2", FieldType::Vector2)
      .Entry("Vector3", FieldType::Vector3)
      .Entry("String", FieldType::String)
      .Entry("EngineObject", FieldType::EngineObject)
      .Entry("Array", FieldType::Array);
  TypeBuilder<ToIntType>()
      .Name("Lumora.ToIntType")
      .Entry("Floor", ToIntType::Floor)
      .Entry("Ceil", ToIntType::Ceil)
      .Entry("Round", ToIntType::Round);
  TypeBuilder<HelpBoxMsgType>()
      .Name("Lumora.HelpBoxMsgType")
      .Entry("None", HelpBoxMsgType::None)
      .Entry("Info", HelpBoxMsgType::Info)
      .Entry("Warning", HelpBoxMsgType::Warning)
      .Entry("Error", HelpBoxMsgType::Error);
  TypeBuilder<ColorUtils::HSVValueType>()
      .Name("Lumora.ColorUtils.HSVValueType")
      .Entry("Hue", ColorUtils::HSVValueType::Hue)
      .Entry("Saturation", ColorUtils::HSVValueType::Saturation)
      .Entry("Value", ColorUtils::HSVValueType::Value);
  TypeBuilder<ColorUtils::BlendFunc>()
      .Name("Lumora.ColorUtils.BlendFunc")
      .Entry("Add", ColorUtils::BlendFunc::Add)
      .Entry("Multiply", ColorUtils::BlendFunc::Multiply)
      .Entry("Halfway", ColorUtils::BlendFunc::Halfway)
      .Entry("AlphaBlend", ColorUtils::BlendFunc::AlphaBlend)
      .Entry("AlphaAdd", ColorUtils::BlendFunc::AlphaAdd);
  TypeBuilder<IncrementValue::Type>()
      .Name("Lumora.IncrementValue.Type")
      .Entry("Add", IncrementValue::Type::Add)
      .Entry("Mult", IncrementValue::Type::Mult)
      .Entry("Pow", IncrementValue::Type::Pow);
  TypeBuilder<IncrementValue::ClampType>()
      .Name("Lumora.IncrementValue.ClampType")
      .Entry("None", IncrementValue::ClampType::None)
      .Entry("Min", IncrementValue::ClampType::Min)
      .Entry("Max", IncrementValue::ClampType::Max)
      .Entry("Both", IncrementValue::ClampType::Both);
}

// Fields are bound by member pointer, so renaming or removing a member stops the build here, while
// the text name stays as written until it is changed too. A member without a Field call is not
// described.
void RegisterValues() {
  TypeBuilder<RangeFloat>()
      .Name("Lumora.RangeFloat")
      .Attr("Serializable")
      .Field("a", &RangeFloat::a)
      .Field("b", &RangeFloat::b);
  TypeBuilder<RangeInteger>()
      .Name("Lumora.RangeInteger")
      .Attr("Serializable")
      .Field("a", &RangeInteger::a)
      .Field("b", &RangeInteger::b);
  TypeBuilder<RangeDouble>()
      .Name("Lumora.RangeDouble")
      .Attr("Serializable")
      .Field("a", &RangeDouble::a)
      .Field("b", &RangeDouble::b);
  // This type, IncrementValue and ExpressionValue also describe a constructor without arguments;
  // the other value types here do not.
  TypeBuilder<NumericComparison>()
      .Name("Lumora.NumericComparison")
      .Attr("Serializable")
      .Constructor<>()
      .Field("a", &NumericComparison::a)
      .Field("b", &NumericComparison::b)
      .Field("comp", &NumericComparison::comp);
  TypeBuilder<IncrementValue>()
      .Name("Lumora.IncrementValue")
      .Attr("Serializable")
      .Constructor<>()
      .Field("type", &IncrementValue::type)
      .Field("start", &IncrementValue::start)
      .Field("delta", &IncrementValue::delta)
      .Field("clampType", &IncrementValue::clampType)
      .Field("range", &IncrementValue::range);
  TypeBuilder<ExpressionValue>()
      .Name("Lumora.ExpressionValue")
      .Attr("Serializable")
      .Constructor<>()
      .Field("expression", &ExpressionValue::expression);
  TypeBuilder<QuadraticEquation>()
      .Name("Lumora.QuadraticEquation")
      .Attr("Serializable")
      .Field("a", &QuadraticEquation::a)
      .Field("b", &QuadraticEquation::b)
      .Field("c", &QuadraticEquation::c);
  TypeBuilder<Padding>()
      .Name("Lumora.Padding")
      .Attr("Serializable")
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom)
      .Field("left", &Padding::left)
      .Field("right", &Padding::right);
  // The two conversions mirror the struct's implicit constructor and its conversion operator,
  // which carry x and y across in both directions.
  TypeBuilder<SerializableVector2>()
      .Name("Lumora.SerializableVector2")
      .Attr("Serializable")
      .Field("x", &SerializableVector2::x)
      .Field("y", &SerializableVector2::y)
      .ConvertTo<Engine::Vector2>()
      .ConvertFrom<Engine::Vector2>();
  TypeBuilder<SerializableVector3>()
      .Name("Lumora.SerializableVector3")
      .Attr("Serializable")
      .Field("x", &SerializableVector3::x)
      .Field("y", &SerializableVector3::y)
      .Field("z", &SerializableVector3::z)
      .ConvertTo<Engine::Vector3>()
      .ConvertFrom<Engine::Vector3>();
}
}  // namespace

void RegisterTypes() {
  // Must be a named local, which lasts until the function ends and so spans both passes. An
  // unnamed temporary would be destroyed at the end of its own statement, before the first type is
  // described.
  Engine::TypeRegistry::ModuleScope module("Lumora.Util");
  RegisterEnums();
  RegisterValues();
}

}  // namespace Lumora::Util
