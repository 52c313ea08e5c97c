#include "framework/core/save/data_storage.h"

#include <cxxabi.h>

#include <filesystem>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/log_format.h"

namespace Lumora::Core::Data::Detail {

namespace {

// The C++ name of the exception's class: the nearest thing to a trace that the log can carry.
std::string Origin(const std::exception& e) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : typeid(e).name();
  std::free(name);
  return "(" + text + ")";
}

// Moves an unreadable file to the first free name beside it, so that the next save cannot
// destroy what may still be the player's only copy.
bool SetAside(const std::string& path) {
  std::filesystem::path aside;
  const Engine::FileResult moved = Engine::SetFileAside(path, &aside);
  if (moved) {
    Engine::Log::Warning("[DataStorage] Set the unreadable " + path + " aside as " +
                         aside.string());
    return true;
  }
  Engine::Log::Error("[DataStorage] Could not set the unreadable " + path +
                     " aside; it will not be overwritten: " + moved.error);
  return false;
}

}  // namespace

Engine::Value ReadStorage(const std::string& path, ISerializer& serializer,
                          const Engine::Type& type, bool& keep) {
  std::string bytes;
  const Engine::FileResult read = Engine::ReadFile(path, bytes, MaxFileBytes);
  if (read.fault == Engine::FileFault::Missing) return {};
  if (read.fault == Engine::FileFault::NoAccess) {
    // Nothing says the file is damaged: the player may open it up again, so it stays where it
    // is and no save replaces it.
    Engine::Log::Error("[DataStorage] " + path + " cannot be read (" + read.error +
                       "); it is left in place and not overwritten");
    keep = true;
    return {};
  }
  try {
    if (!read) throw std::runtime_error(read.error);
    Engine::Value value = serializer.Deserialize(bytes);
    if (value.GetType() == &type && !value.IsNull()) return value;
    // A file that reads as something else, or as nothing, is not an error of its own: the
    // storage starts fresh without an error line, and only the note of setting it aside remains.
  } catch (const std::exception& e) {
    Engine::Log::ErrorFormat("[DataStorage] Exception deserialize {0} as {1}: {2} {3}", path,
                             type.Name(), e.what(), Origin(e));
  }
  keep = !SetAside(path);
  return {};
}

void WriteStorage(const std::string& target, const std::string& path, const Engine::Value& data,
                  ISerializer& serializer, const Engine::Type& type, bool keep) {
  try {
    if (keep && target == path) {
      throw std::runtime_error("the unreadable file there was kept and is not overwritten");
    }
    std::string bytes;
    serializer.Serialize(data, bytes);
    if (Engine::FileResult written = Engine::WriteFileAtomic(target, bytes); !written) {
      throw std::runtime_error(written.error);
    }
  } catch (const std::exception& e) {
    Engine::Log::ErrorFormat("[DataStorage] Exception serialize {0} as {1}: {2} {3}", path,
                             type.Name(), e.what(), Origin(e));
  }
}

bool DeleteStorage(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return !std::filesystem::exists(path, error) && !error;
}

}  // namespace Lumora::Core::Data::Detail
