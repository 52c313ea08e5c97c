/*
 * Keeps one table of savable types for the whole process. Add stores each entry once and indexes
 * it by wire name, type and list type; the lookups return plain pointers, or null when nothing
 * matches, and these stay valid until Reset.
 */
#include "framework/core/save/save_types.h"

#include <unordered_map>

namespace Lumora::Core::Data::SaveTypes {

namespace {

struct Tables {
  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<std::string, const Entry*> byName;
  std::unordered_map<const Engine::Type*, const Entry*> byType;
  std::unordered_map<const Engine::Type*, const Entry*> byList;
};

Tables& State() {
  static Tables tables;
  return tables;
}

}  // namespace

void Add(Entry entry) {
  Tables& t = State();
  auto owned = std::make_unique<Entry>(std::move(entry));
  const Entry* e = owned.get();
  // Adding a name or type again makes the newer entry win. The older one stays owned, so pointers
  // to it remain valid.
  t.byName[e->wireName] = e;
  t.byType[e->type] = e;
  if (e->listType) t.byList[e->listType] = e;
  t.entries.push_back(std::move(owned));
}

const Entry* Find(std::string_view wireName) {
  auto it = State().byName.find(std::string(wireName));
  return it == State().byName.end() ? nullptr : it->second;
}

const Entry* Of(const Engine::Type* type) {
  auto it = State().byType.find(type);
  return it == State().byType.end() ? nullptr : it->second;
}

const Entry* OfList(const Engine::Type* listType) {
  auto it = State().byList.find(listType);
  return it == State().byList.end() ? nullptr : it->second;
}

void Reset() { State() = Tables(); }

}  // namespace Lumora::Core::Data::SaveTypes
