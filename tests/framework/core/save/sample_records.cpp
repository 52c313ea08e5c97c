#include "sample_records.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/save/save_types.h"

namespace SaveSample {

using Engine::TypeBuilder;
using Engine::Value;
namespace SaveTypes = Lumora::Core::Data::SaveTypes;

void LevelReportDetail::Describe(TypeBuilder<LevelReportDetail>& type) {
  using R = LevelReportDetail;
  type.Name("Mirou.LevelReportDetail")
      .Field("EndWith", &R::EndWith)
      .Field("RatioPrice", &R::RatioPrice)
      .Field("CupSales", &R::CupSales)
      .Field("Income", &R::Income)
      .Field("IncomeFromCup", &R::IncomeFromCup)
      .Field("IncomeFromTip", &R::IncomeFromTip)
      .Field("IncomeFromExtra", &R::IncomeFromExtra)
      .Field("IncomeFromDelivery", &R::IncomeFromDelivery)
      .Field("TotalCustomers", &R::TotalCustomers)
      .Field("CustomersLeft", &R::CustomersLeft)
      .Field("Retocks", &R::Retocks)
      .Field("TotalCost", &R::TotalCost)
      .Field("Profit", &R::Profit)
      .Field("AvgStars", &R::AvgStars);
}

void StaffInfo::Describe(TypeBuilder<StaffInfo>& type) {
  type.Name("Mirou.StaffInfo").Field("Item1", &StaffInfo::Item1).Field("Item2", &StaffInfo::Item2);
}

void ActiveStaff::Describe(TypeBuilder<ActiveStaff>& type) {
  type.Name("Mirou.ActiveStaff")
      .Field("Avatar", &ActiveStaff::Avatar)
      .Field("ActiveDay", &ActiveStaff::ActiveDay)
      .Field("StaffStar", &ActiveStaff::StaffStar)
      .Field("StaffType", &ActiveStaff::staffType)
      .Field("StaffInfo", &ActiveStaff::staffInfo);
}

namespace {

void DescribeEnums() {
  TypeBuilder<CountryCode>()
      .Name("Mirou.CountryCode")
      .Entry("en", CountryCode::en)
      .Entry("vi", CountryCode::vi)
      .Entry("ko", CountryCode::ko)
      .Entry("ja", CountryCode::ja)
      .Entry("tw", CountryCode::tw)
      .Entry("it", CountryCode::it)
      .Entry("pt", CountryCode::pt)
      .Entry("th", CountryCode::th)
      .Entry("es", CountryCode::es)
      .Entry("ar", CountryCode::ar);
  TypeBuilder<StaffType>()
      .Name("Mirou.StaffType")
      .Entry("Shopkeeper", StaffType::Shopkeeper)
      .Entry("Barista", StaffType::Barista)
      .Entry("Marketing", StaffType::Marketing);
}

}  // namespace

void RegisterSaveTypes() {
  // Enums are described from here rather than by themselves, once for the process.
  static const bool described = [] {
    DescribeEnums();
    return true;
  }();
  (void)described;
  SaveTypes::Reset();
  SaveTypes::Register<CountryCode>();
  SaveTypes::Register<StaffType>();
  SaveTypes::Register<LevelReportDetail>();
  SaveTypes::Register<ActiveStaff>();
  SaveTypes::Register<StaffInfo>("System.ValueTuple`2[[System.Single, " +
                                     std::string(SaveTypes::SystemLibrary) + "],[System.Double, " +
                                     std::string(SaveTypes::SystemLibrary) + "]]",
                                 true);
}

namespace {

std::string KindName(const Engine::Type& type) {
  switch (type.Kind()) {
    case Engine::TypeKind::Bool:
      return "Boolean";
    case Engine::TypeKind::Int32:
      return "Int32";
    case Engine::TypeKind::Float:
      return "Single";
    case Engine::TypeKind::Double:
      return "Double";
    case Engine::TypeKind::String:
      return "String";
    default:
      return type.Name();
  }
}

void DumpValue(const std::string& path, const Value& v, std::vector<std::string>& lines);

void DumpNode(const std::string& path, const Lumora::Core::Data::PersistentData& node,
              std::vector<std::string>& lines) {
  lines.push_back(path + " = node " + std::to_string(node.Count()));
  std::vector<std::string> keys;
  for (const auto& entry : node) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  for (const std::string& key : keys) DumpValue(path + "/" + key, *node.data.Find(key), lines);
}

void DumpValue(const std::string& path, const Value& v, std::vector<std::string>& lines) {
  using Lumora::Core::Data::PersistentData;
  if (v.IsNull()) {
    lines.push_back(path + " = null");
    return;
  }
  const Engine::Type& type = *v.GetType();
  if (auto* node = v.TryGet<PersistentData>()) return DumpNode(path, *node, lines);
  if (type.Kind() == Engine::TypeKind::List) {
    const std::size_t n = type.Count(v);
    lines.push_back(path + " = list " + std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
      DumpValue(path + "/" + std::to_string(i), type.Element(v, i), lines);
    }
    return;
  }
  if (type.Kind() == Engine::TypeKind::Class || type.Kind() == Engine::TypeKind::Struct) {
    if (&type == &Engine::TypeOf<Engine::DateTime>()) {
      const auto d = v.As<Engine::DateTime>();
      const char* kinds[] = {"Unspecified", "Utc", "Local"};
      lines.push_back(path + " = DateTime " + d.ToString("yyyy-MM-ddTHH:mm:ss") + " " +
                      kinds[int(d.Kind())]);
      return;
    }
    for (const Engine::Member* m :
         type.GetMembers(Engine::MemberKind::Field, Engine::Instance | Engine::Public)) {
      DumpValue(path + "/" + m->Name(), m->Get(v), lines);
    }
    return;
  }
  if (type.IsEnum()) {
    lines.push_back(path + " = " + type.Name() + " " + type.FormatEnum(v.ToInt64()));
    return;
  }
  lines.push_back(
      path + " = " + KindName(type) + " " +
      (type.Kind() == Engine::TypeKind::Bool ? (v.As<bool>() ? "True" : "False") : v.ToString()));
}

}  // namespace

std::string Dump(const Lumora::Core::Data::PersistentData& root) {
  std::vector<std::string> lines;
  DumpNode("root", root, lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string ReadData(std::string_view name) {
  std::ifstream in("tests/framework/core/save/data/" + std::string(name), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace SaveSample
