#include "framework/data/parameters/parameter_pack.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "framework/core/reflection/reflection_utils.h"
#include "framework/util/inspector_attributes.h"

namespace Lumora::DataArchitecture {

namespace {
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::shared_ptr<AParameter> ParametersBlueprintEntry::Create() const {
  std::shared_ptr<AParameter> parameter = ParameterTypeExt::CreateInstance(type);
  if (!parameter) return nullptr;
  parameter->name = label;
  if (auto* combiner = dynamic_cast<AParameterCombiner*>(parameter.get())) {
    if (hasConstant) combiner->AddParam(std::make_shared<Parameter>(constant));
  } else {
    parameter->SetValue(constant);
  }
  return parameter;
}

ParametersBlueprintEntry ParametersBlueprintEntry::Duplicate(bool sameGUID) const {
  ParametersBlueprintEntry copy = *this;
  if (!sameGUID) copy.guid = GUIDAttribute::Generate();
  return copy;
}

void ParametersBlueprintEntry::Describe(Engine::TypeBuilder<ParametersBlueprintEntry>& type) {
  type.Name("Lumora.DataArchitecture.ParametersBlueprintEntry")
      .Attr("Serializable")
      .Constructor<>()
      .Field("label", &ParametersBlueprintEntry::label)
      .Field("guid", &ParametersBlueprintEntry::guid)
      .Field("type", &ParametersBlueprintEntry::type)
      .Field("hasConstant", &ParametersBlueprintEntry::hasConstant)
      .Field("constant", &ParametersBlueprintEntry::constant)
      .Field("references", &ParametersBlueprintEntry::references)
      .Field("editorRect", &ParametersBlueprintEntry::editorRect)
      .Property("IsValue", &ParametersBlueprintEntry::IsValue)
      .Property("IsEvaluator", &ParametersBlueprintEntry::IsEvaluator)
      .Method("Duplicate", &ParametersBlueprintEntry::Duplicate);
}

std::shared_ptr<AParameter> ParameterPack::operator[](const std::string& s) const {
  const std::shared_ptr<AParameter>* found = paramDict.Find(s);
  return found ? *found : nullptr;
}

void ParameterPack::Describe(Engine::TypeBuilder<ParameterPack>& type) {
  type.Name("Lumora.DataArchitecture.ParameterPack")
      .Constructor<>()
      .Field("paramDict", &ParameterPack::paramDict);
}

std::vector<std::string> ParametersBlueprint::Labels() const {
  std::vector<std::string> labels;
  for (const auto& entry : entries) labels.push_back(entry.label);
  return labels;
}

std::shared_ptr<ParameterPack> ParametersBlueprint::Create() const {
  std::map<std::string, int> seen;
  for (const auto& entry : entries) {
    if (!IsBlank(entry.label)) ++seen[entry.label];
  }
  if (std::any_of(seen.begin(), seen.end(), [](const auto& s) { return s.second > 1; })) {
    Engine::Log::Error("DUPLICATE PARAMETER LABEL", this);
  }
  std::vector<std::shared_ptr<AParameter>> built;
  for (const auto& entry : entries) built.push_back(entry.Create());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* combiner = dynamic_cast<AParameterCombiner*>(built[i].get());
    if (!combiner) continue;
    const auto& refs = entries[i].references;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      if (built[j] && std::find(refs.begin(), refs.end(), entries[j].guid) != refs.end()) {
        combiner->AddParam(built[j]);
      }
    }
  }
  auto pack = std::make_shared<ParameterPack>();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (IsBlank(entries[i].label)) continue;
    if (!pack->paramDict.TryAdd(entries[i].label, built[i])) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  entries[i].label);
    }
  }
  return pack;
}

void ParametersBlueprint::Describe(Engine::TypeBuilder<ParametersBlueprint>& type) {
  type.Name("Lumora.DataArchitecture.ParametersBlueprint")
      .Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("entries", &ParametersBlueprint::entries)
      .Property("Labels", &ParametersBlueprint::Labels)
      .Method("Create", &ParametersBlueprint::Create);
}

std::optional<ParameterLookupAttribute> ParameterLookupAttribute::Of(const Engine::Member& member) {
  const Engine::Attribute* attribute = member.FindAttribute(AttributeName);
  if (!attribute) return std::nullopt;
  if (attribute->arguments.empty() || attribute->Argument(0).IsNull()) {
    return ParameterLookupAttribute();
  }
  return ParameterLookupAttribute(attribute->Argument(0).ToString());
}

namespace ParameterPackLookupHelper {

std::vector<std::string>& LogInfo() {
  static std::vector<std::string> lines;
  return lines;
}
std::vector<std::string>& LogError() {
  static std::vector<std::string> lines;
  return lines;
}

LookupInfo::LookupInfo(const Engine::Type& t) : type(&t) {
  const Engine::Type& parameterType = Engine::TypeOf<AParameter>();
  for (const Engine::Member* m : ReflectionUtils::GetAllMPFs(&t, flags, false)) {
    const std::optional<ParameterLookupAttribute> attribute = ParameterLookupAttribute::Of(*m);
    if (!attribute) continue;
    const Engine::Type* valueType = ReflectionUtils::GetMemberInfoReturnType(m);
    if (!valueType || !parameterType.IsAssignableFrom(valueType)) {
      Engine::Log::Error("MemberInfo " + m->Name() + " is not of type AParameter");
      continue;
    }
    members.push_back({m, valueType, IsBlank(attribute->name) ? m->Name() : attribute->name});
  }
}

const LookupInfo& GetLookupInfo(const Engine::Type& type) {
  const auto key = std::make_pair(&type, Engine::TypeRegistry::Instance().Generation());
  auto found = _lookupInfoDict.find(key);
  if (found == _lookupInfoDict.end()) found = _lookupInfoDict.try_emplace(key, type).first;
  return found->second;
}

void BeginGroupLog() {
  LogInfo().clear();
  LogError().clear();
}

namespace {
std::string Summary(const std::string& title, std::vector<std::string> lines) {
  std::vector<std::string> unique;
  for (auto& line : lines) {
    if (std::find(unique.begin(), unique.end(), line) == unique.end()) unique.push_back(line);
  }
  std::string text = title + " (" + std::to_string(unique.size()) + ")";
  for (const auto& line : unique) text += "\n- " + line;
  return text;
}
std::size_t UniqueCount(const std::vector<std::string>& lines) {
  std::vector<std::string> unique;
  for (const auto& line : lines) {
    if (std::find(unique.begin(), unique.end(), line) == unique.end()) unique.push_back(line);
  }
  return unique.size();
}
}  // namespace

void EndGroupLog() {
  if (GroupLog) {
    Engine::Log::Info(Summary("ParameterPackLookup binds", LogInfo()));
    const std::string errors = Summary("ParameterPackLookup errors", LogError());
    if (UniqueCount(LogError()) > 0) {
      Engine::Log::Error(errors);
    } else {
      Engine::Log::Info(errors);
    }
  }
  LogInfo().clear();
  LogError().clear();
}

void ReflectToLookupsMultiple(ParameterPack& pack, const Engine::Type& type,
                              const std::vector<Engine::Value>& objs) {
  for (const LookupInfo::Member& entry : GetLookupInfo(type).members) {
    const std::shared_ptr<AParameter> p = pack[entry.name];
    const std::string where = entry.name + " for " + type.Name() + "." + entry.member->Name();
    if (p && entry.valueType->IsAssignableFrom(Engine::Value::From(p).GetType())) {
      for (const Engine::Value& o : objs) {
        ReflectionUtils::SetMemberInfoValue(entry.member, o, Engine::Value::From(p));
      }
      const std::string line =
          "Reflected " + entry.name + " to " + type.Name() + "." + entry.member->Name();
      if (Log) Engine::Log::Info(line);
      if (GroupLog) LogInfo().push_back(line);
    } else {
      const std::string line = "Cant find parameter " + where;
      if (Log) Engine::Log::Error(line);
      if (GroupLog) LogError().push_back(line);
    }
  }
}

}  // namespace ParameterPackLookupHelper

std::shared_ptr<ParameterPack> ParameterPackViewer::Pack() const {
  const Engine::Value value = target.Value();
  if (auto* blueprint = value.TryGet<ParametersBlueprint>()) return blueprint->Create();
  if (!value.IsNull() && value.Is<ParameterPack>())
    return value.As<std::shared_ptr<ParameterPack>>();
  return nullptr;
}

void ParameterPackViewer::Describe(Engine::TypeBuilder<ParameterPackViewer>& type) {
  type.Name("Lumora.DataArchitecture.ParameterPackViewer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &ParameterPackViewer::target)
      .Property("Pack", &ParameterPackViewer::Pack);
}

std::shared_ptr<AParameter> AParameterPicker::Parameter() const {
  const std::shared_ptr<ParameterPack> pack = Pack();
  return pack ? (*pack)[paramName] : nullptr;
}

void AParameterPicker::Describe(Engine::TypeBuilder<AParameterPicker>& type) {
  type.Name("Lumora.DataArchitecture.AParameterPicker")
      .Abstract()
      .Field("paramName", &AParameterPicker::paramName)
      .Property("Parameter", &AParameterPicker::Parameter);
}

void AManualParameterPicker::Describe(Engine::TypeBuilder<AManualParameterPicker>& type) {
  type.Name("Lumora.DataArchitecture.AManualParameterPicker")
      .Abstract()
      .Base<AParameterPicker>()
      .Field("blueprint", &AManualParameterPicker::blueprint);
}

void RegisterPackTypes() {
  RegisterParameterTypes();
  Engine::Register<ParametersBlueprintEntry>();
  Engine::Register<ParameterPack>();
  Engine::Register<ParametersBlueprint>();
  Engine::Register<ParameterPackViewer>();
  Engine::Register<AParameterPicker>();
  Engine::Register<AManualParameterPicker>();
}

}  // namespace Lumora::DataArchitecture
