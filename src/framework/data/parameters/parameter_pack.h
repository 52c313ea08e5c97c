#pragma once
// Blueprints: data assets that describe labelled parameters and which entries each combiner
// combines, built into fresh parameter graphs (packs) looked up by label. Members marked
// "ParameterLookup" are bound to a pack's parameters by label, with an optional grouped log.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/rect.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "framework/data/parameters/parameter.h"
#include "framework/data/reflection/reflection_target.h"

namespace Lumora::DataArchitecture {

class ParametersBlueprintEntry {
 public:
  // A blank label makes a parameter that is wired into combiners but not put in the pack.
  std::string label;
  std::string guid;
  ParameterType type = ParameterType::Value;
  bool hasConstant = false;
  float constant = 0;
  std::vector<std::string> references;  // guids of other entries
  Engine::Rect editorRect;

  bool IsValue() const { return type == ParameterType::Value; }
  bool IsEvaluator() const { return type != ParameterType::Value; }
  // A combiner takes its constant, when it has one, as its first child.
  std::shared_ptr<AParameter> Create() const;
  ParametersBlueprintEntry Duplicate(bool sameGUID) const;

  static void Describe(Engine::TypeBuilder<ParametersBlueprintEntry>& type);
};

class ParameterPack {
 public:
  Engine::OrderedDictionary<std::string, std::shared_ptr<AParameter>> paramDict;

  std::shared_ptr<AParameter> operator[](const std::string& s) const;
  template <class T>
  std::shared_ptr<T> GetParam(const std::string& s) const {
    return std::dynamic_pointer_cast<T>((*this)[s]);
  }
  template <class T>
  void GetParam(std::shared_ptr<T>& p, const std::string& s) const {
    p = GetParam<T>(s);
  }
  // Binds the marked members of T on the object (see ParameterPackLookupHelper).
  template <class T>
  void ReflectToLookups(T& o) {
    ReflectToLookupsMultiple<T>(std::vector<T*>{&o});
  }
  template <class T>
  void ReflectToLookupsMultiple(const std::vector<T*>& os);

  static void Describe(Engine::TypeBuilder<ParameterPack>& type);
};

class ParametersBlueprint : public Engine::DataAsset {
 public:
  std::vector<ParametersBlueprintEntry> entries;

  std::vector<std::string> Labels() const;
  // A new graph every call. Two entries with one label log "DUPLICATE PARAMETER LABEL" and throw.
  std::shared_ptr<ParameterPack> Create() const;

  static void Describe(Engine::TypeBuilder<ParametersBlueprint>& type);
};

// Marks a field, property or method that a pack binds to its parameter of that label; a blank
// name binds by the member's own name. A Describe attaches it as
// .Attr(ParameterLookupAttribute::AttributeName) or with the label as its one argument.
struct ParameterLookupAttribute {
  static constexpr const char* AttributeName = "ParameterLookup";
  std::string name;

  ParameterLookupAttribute() = default;
  explicit ParameterLookupAttribute(std::string label) : name(std::move(label)) {}
  // The attribute as the member carries it; empty when it carries none.
  static std::optional<ParameterLookupAttribute> Of(const Engine::Member& member);
};

namespace ParameterPackLookupHelper {

// Every bind to the information log and every miss as an error, at once.
inline bool Log = false;
// Binds and misses are collected for EndGroupLog.
inline bool GroupLog = true;
inline constexpr int flags = 52;

// The marked members of one type, each with its value type and the label it binds to.
class LookupInfo {
 public:
  struct Member {
    const Engine::Member* member;
    const Engine::Type* valueType;
    std::string name;
  };
  // A marked member whose value cannot hold a parameter is logged and left out.
  explicit LookupInfo(const Engine::Type& t);
  const Engine::Type* type;
  std::vector<Member> members;
};

// The infos made so far, by type (and the registry's generation, which tests reset).
inline std::map<std::pair<const Engine::Type*, std::uint32_t>, LookupInfo> _lookupInfoDict;
// The info of a type, made on its first use and kept.
const LookupInfo& GetLookupInfo(const Engine::Type& type);

std::vector<std::string>& LogInfo();
std::vector<std::string>& LogError();
void BeginGroupLog();
void EndGroupLog();

// Binds by the declared type, not each object's run-time type.
void ReflectToLookupsMultiple(ParameterPack& pack, const Engine::Type& type,
                              const std::vector<Engine::Value>& objs);

}  // namespace ParameterPackLookupHelper

template <class T>
void ParameterPack::ReflectToLookupsMultiple(const std::vector<T*>& os) {
  std::vector<Engine::Value> values;
  for (T* o : os) values.push_back(Engine::Value::Borrow(*o));
  ParameterPackLookupHelper::ReflectToLookupsMultiple(*this, Engine::TypeOf<T>(), values);
}

// Shows a pack or a blueprint's fresh pack for inspection.
class ParameterPackViewer : public Engine::Component {
 public:
  ReflectionTarget target;
  // A new pack at every read when the target is a blueprint; the pack itself when it is one.
  std::shared_ptr<ParameterPack> Pack() const;
  static void Describe(Engine::TypeBuilder<ParameterPackViewer>& type);
};

// Names one parameter of a pack by label.
class AParameterPicker {
 public:
  virtual ~AParameterPicker() = default;
  std::string paramName;
  virtual const ParametersBlueprint* Blueprint() const = 0;
  virtual std::shared_ptr<ParameterPack> Pack() const = 0;
  virtual std::shared_ptr<AParameter> Parameter() const;
  static void Describe(Engine::TypeBuilder<AParameterPicker>& type);
};

class AManualParameterPicker : public AParameterPicker {
 public:
  Engine::Ref<ParametersBlueprint> blueprint;
  const ParametersBlueprint* Blueprint() const override { return blueprint.Get(); }
  static void Describe(Engine::TypeBuilder<AManualParameterPicker>& type);
};

void RegisterPackTypes();

}  // namespace Lumora::DataArchitecture
