/*
 * Moves a tree of save nodes to and from one file: their records are gathered under their keys
 * into one data object, and on loading each node is handed the record found under its own key.
 * Standard exceptions from the data saver end here as log lines, so the caller is not told of a
 * failure. Two helpers vet file names and report records of the wrong type.
 */
#include "framework/data/idle/saveable.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"

namespace Lumora::Idle {

void ISaveableData::Describe(Engine::TypeBuilder<ISaveableData>& type) {
  type.Name("Lumora.Idle.ISaveableData").Kind(Engine::TypeKind::Interface);
}

void SavableUtils::Save(const IdleSaver& dataSaver, ISaveable& isavable) {
  DataObject data;
  for (ISaveable* node : isavable.AllSavables()) {
    if (!node) continue;
    Engine::Value record = node->GetSaveData();
    if (!record.IsNull()) data.SetObject(node->SaveKey(), std::move(record));
  }
  try {
    dataSaver.SaveData(data);
  } catch (const std::exception& e) {
    Engine::Log::Error("Could not save " + dataSaver.filePath + ": " + e.what());
  }
}

void SavableUtils::Load(const IdleSaver& dataSaver, ISaveable& isavable) {
  std::shared_ptr<DataObject> data;
  try {
    data = dataSaver.LoadData();
  } catch (const std::exception& e) {
    Engine::Log::Error("Could not read " + dataSaver.filePath + ": " + e.what());
    return;
  }
  if (!data) return;
  for (ISaveable* node : isavable.AllSavables()) {
    if (!node) continue;
    const Engine::Value* found = data->dict.Find(node->SaveKey());
    const bool record = found && !found->IsNull() && found->Is<ISaveableData>();
    // A node without a usable record is still called, with a null value, so every LoadFromSaveData
    // must accept null.
    node->LoadFromSaveData(record ? *found : Engine::Value());
  }
}

std::string SavableUtils::SafeFileName(const std::string& name, const std::string& fallback) {
  // The length 4 keeps the zero character in the set; read as a C string, the literal would end
  // before it and lose the colon.
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find_first_of(std::string("/\\\0:", 4)) == std::string::npos;
  if (plain) return name;
  Engine::Log::Error("Save name \"" + name + "\" is not a plain file name; using \"" + fallback +
                     "\"");
  return fallback;
}

void SavableUtils::LogMismatch(const std::string& who, const Engine::Value& o,
                               const Engine::Type& expected) {
  Engine::Log::Error("Loading " + who + " mismatch data type: data " +
                     (o.IsNull() ? std::string() : o.ToString()) + " >< type " +
                     expected.FullName());
}

}  // namespace Lumora::Idle
