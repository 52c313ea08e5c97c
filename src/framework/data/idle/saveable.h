#pragma once
// The idle module's save-tree protocol: nodes that give a record under a key and take it back,
// written together into one JSON file per node tree through the framework's data saver.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "framework/tools/data_object.h"
#include "framework/tools/data_saver.h"

namespace Lumora::Idle {

template <class T>
class IStandardLifecycle {
 public:
  virtual ~IStandardLifecycle() = default;
  virtual void WakeUp(T* caller) = 0;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// Carried by the module's data assets beside their lifecycle.
template <class T>
class IStandardDataObject {
 public:
  virtual ~IStandardDataObject() = default;
};

// Carried by every save record class.
class ISaveableData {
 public:
  virtual ~ISaveableData() = default;
  static void Describe(Engine::TypeBuilder<ISaveableData>& type);
};

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveKey() const = 0;
  // The nodes saved into this node's file, itself included.
  virtual std::vector<ISaveable*> AllSavables() = 0;
  // A boxed record; null when there is nothing to save.
  virtual Engine::Value GetSaveData() = 0;
  virtual void LoadFromSaveData(const Engine::Value& o) = 0;
};

using IdleSaver = DataSaver<DataObject>;

namespace SavableUtils {
// A failure to write is logged; the old file stays whole.
void Save(const IdleSaver& dataSaver, ISaveable& isavable);
// A missing file changes nothing; an unreadable one is logged and changes nothing.
void Load(const IdleSaver& dataSaver, ISaveable& isavable);
// The name when it is a plain file name in the data folder, else (logged) the fallback.
std::string SafeFileName(const std::string& name, const std::string& fallback);
// "Loading {0} mismatch data type: data {1} >< type {2}" as an error.
void LogMismatch(const std::string& who, const Engine::Value& o, const Engine::Type& expected);
}  // namespace SavableUtils

namespace EventNames {
inline constexpr const char* DiamondChanged = "Idle.DiamondChanged";
inline constexpr const char* DiamondDisplayChanged = "Idle.DiamondDisplayChanged";
inline constexpr const char* CashChanged = "Idle.CashChanged";
inline constexpr const char* CashDisplayChanged = "Idle.CashDisplayChanged";
}  // namespace EventNames

}  // namespace Lumora::Idle
