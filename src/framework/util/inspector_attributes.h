#pragma once
// Member annotations for tools that show and pick values (a colour band, a help box, pickers of
// layers, scene names and component types, labels per integer, show-if conditions). They ride on
// members as reflection attributes under the names below and carry only their constructor's
// data; a few have run-time helpers of their own (ids, integer labels, the component type test).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/reflect/value.h"
#include "framework/util/padding.h"

namespace Lumora {

// The base of the annotations that tools recognise on serialised members.
struct PropertyAttribute {
  virtual ~PropertyAttribute() = default;
};

struct AnimatorLayerAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "AnimatorLayer";
  std::string animatorPath;
};
struct AnimatorParamNameAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "AnimatorParamName";
  std::string animatorPath;
};
struct AnimatorStateNameAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "AnimatorStateName";
  std::string animatorPath;
};
struct AssetComponentPickerAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "AssetComponentPicker";
};

struct ColorAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "Color";
  Engine::Color color;
  ColorAttribute(float r, float g, float b, float a = 1.0f) : color(r, g, b, a) {}
  // An HTML colour ("#FF8000", "red"); text that is none leaves the colour clear.
  explicit ColorAttribute(std::string_view s);
};

struct EnumDynamicAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "EnumDynamic";
  std::string typePathRelative;
  explicit EnumDynamicAttribute(std::string typePath) : typePathRelative(std::move(typePath)) {}
};
struct EnumFlagsAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "EnumFlags";
};

struct GUIBoxedAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "GUIBoxed";
  Padding padding;
  GUIBoxedAttribute() = default;
  GUIBoxedAttribute(float paddingV, float paddingH) : padding(paddingV, paddingH) {}
  GUIBoxedAttribute(float paddingT, float paddingB, float paddingL, float paddingR)
      : padding(paddingT, paddingB, paddingL, paddingR) {}
};

struct GUIColorAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "GUIColor";
  Engine::Color color;
  GUIColorAttribute(float r, float g, float b, float a = 1.0f) : color(r, g, b, a) {}
  explicit GUIColorAttribute(std::string_view s);
};
struct GUIColorStartAttribute : GUIColorAttribute {
  static constexpr std::string_view Name = "GUIColorStart";
  using GUIColorAttribute::GUIColorAttribute;
};
struct GUIColorEndAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "GUIColorEnd";
};

struct GUIDAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "GUID";
  // A new random 128-bit id as 36 characters: lowercase hexadecimal in groups 8-4-4-4-12.
  static std::string Generate();
};

struct GUIHeightAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "GUIHeight";
  float height;
  bool multiply = false;  // height is a factor of the usual height
  explicit GUIHeightAttribute(float h) : height(h) {}
};
struct GUISinglePropertyAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "GUISingleProperty";
  bool boxed = false;
};

enum class HelpBoxMsgType : int { None = 0, Info = 1, Warning = 2, Error = 3 };

struct HelpBoxAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "HelpBox";
  std::string text;
  HelpBoxMsgType msgType = HelpBoxMsgType::Info;
  explicit HelpBoxAttribute(std::string text) : text(std::move(text)) {}
  HelpBoxAttribute(std::string text, HelpBoxMsgType msgType)
      : text(std::move(text)), msgType(msgType) {}
};

struct InheritedTypeStringAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "InheritedTypeString";
  const Engine::Type* baseType;
  explicit InheritedTypeStringAttribute(const Engine::Type* tts) : baseType(tts) {}
  // The registered types derived from baseType.
  std::vector<const Engine::Type*> Types() const;
};

struct InnerAssetAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "InnerAsset";
};

struct LabeledIntsAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "LabeledInts";
  std::map<int, std::string> dict;
  bool flexible = false;
  // Entries "number:label"; a later number replaces the label, text after a second ':' is
  // dropped, and entries whose first part is no integer (or that have no ':') are skipped.
  explicit LabeledIntsAttribute(const std::vector<std::string>& strs);
  // An enum's values labelled by their names; any other type gives no labels.
  explicit LabeledIntsAttribute(const Engine::Type* t);

  bool HasLabel(int i) const { return dict.contains(i); }
  // Null when i has no label.
  const std::string* GetLabel(int i) const;
};

struct LayerAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "Layer";
};
struct LocatorNameAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "LocatorName";
};
struct MinMaxAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "MinMax";
  float MinLimit = 0.0f;
  float MaxLimit = 1.0f;
  MinMaxAttribute(float min, float max) : MinLimit(min), MaxLimit(max) {}
};
struct NameIDAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "NameID";
  std::string callback;
};
struct NavMeshAreaAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "NavMeshArea";
};
struct NoLabelAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "NoLabel";
};
// A plain annotation, not one for the value tools: the member is reached by reflection.
struct ReflectionUsedAttribute {
  static constexpr std::string_view Name = "ReflectionUsed";
};
struct SceneNameAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "SceneName";
};
struct ScenePick_RigidBodyAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "ScenePick_RigidBody";
};

struct SelectComponentAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "SelectComponent";
  const Engine::Type* typeRequire = nullptr;
  bool showInfoRow = true;
  bool skipIfNull = false;
  // True for a missing object with skipIfNull, or without a required type; false for a missing
  // or destroyed object; else whether the object's type is or derives from the required one.
  bool MeetTypeRequire(const Engine::Object* o) const;
};

struct ShowIfAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "ShowIf";
  std::string property;
  Engine::Value condition;
  bool invert = false;
  bool hasFlag = false;
  bool listContains = false;
  ShowIfAttribute(std::string path, Engine::Value cond)
      : property(std::move(path)), condition(std::move(cond)) {}
  // Always reports the default state to attribute comparison.
  bool IsDefaultAttribute() const { return true; }
};

struct SingleLineAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "SingleLine";
  std::vector<std::string> specificProps;
  std::vector<float> specificWeights;
  float spacing = 0.0f;
  int initials = 0;
  SingleLineAttribute() = default;
  explicit SingleLineAttribute(std::vector<std::string> props) : specificProps(std::move(props)) {}
  explicit SingleLineAttribute(std::vector<float> weights) : specificWeights(std::move(weights)) {}
};

struct TypeCheckAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "TypeCheck";
  const Engine::Type* type;
  explicit TypeCheckAttribute(const Engine::Type* type) : type(type) {}
};
struct TypeStringArrayAttribute : PropertyAttribute {
  static constexpr std::string_view Name = "TypeStringArray";
  std::vector<const Engine::Type*> types;
  TypeStringArrayAttribute() = default;
  explicit TypeStringArrayAttribute(std::vector<const Engine::Type*> tts) : types(std::move(tts)) {}
};

}  // namespace Lumora
