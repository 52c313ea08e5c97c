#include "plugins/json_wrapper.h"

#include "framework/tools/json_serializer.h"

namespace Tarnel::JsonWrapper {

std::string ToJson(const Engine::Value& obj, bool prettyPrint) {
  if (obj.IsNull()) return "null";
  return Lumora::JsonSerializer().Serialize(obj, *obj.GetType(), prettyPrint ? 4 : -1);
}

void Overwrite(std::string_view json, const Engine::Value& target) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
  while (!json.empty() && json.back() == '\0') json.remove_suffix(1);
  Lumora::JsonSerializer().DeserializeInto(std::string(json), target);
}

}  // namespace Tarnel::JsonWrapper
