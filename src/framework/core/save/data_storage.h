#pragma once
// A data storage binds one file to one object in memory and one serializer: it reads the file
// when it is made, keeps the object for the program to change, and writes the whole object back
// when asked. A file that cannot be read is moved aside, never overwritten, and the storage
// starts from a new object; a failed write is logged and leaves the file as it was.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/save/serializer.h"

namespace Lumora::Core::Data {

namespace Detail {
// Far above any real save, far below what would exhaust memory.
inline constexpr std::size_t MaxFileBytes = std::size_t(64) << 20;
// The object read from path: null when there is no file. A file that is damaged (it does not
// read, is too large, holds something other than `type`, or is no regular file or a broken link)
// is logged and set aside; `keep` is then set when even that failed, so that the storage must not
// write over it. A file that only cannot be opened is logged and kept, not set aside.
Engine::Value ReadStorage(const std::string& path, ISerializer& serializer,
                          const Engine::Type& type, bool& keep);
// Serializes data and writes it whole to target; failures are logged against path.
void WriteStorage(const std::string& target, const std::string& path, const Engine::Value& data,
                  ISerializer& serializer, const Engine::Type& type, bool keep);
// Removes the file at path; true when no file is left there.
bool DeleteStorage(const std::string& path);
}  // namespace Detail

template <class T>
class DataStorage {
 public:
  // Reads the file at once; afterwards Data() is never empty.
  DataStorage(std::string path, std::shared_ptr<ISerializer> serializer)
      : Path(std::move(path)), _serializer(std::move(serializer)) {
    Load();
  }
  virtual ~DataStorage() = default;

  const std::shared_ptr<T>& Data() const { return _data; }
  void SetData(std::shared_ptr<T> data) { _data = std::move(data); }

  // Writes Data() to Path.
  virtual void Save() { Save(Path); }
  void Save(const std::string& path) {
    if (keep_ && path == Path) {
      if (keepNoted_) return;  // said once; each timed save would only repeat it
      keepNoted_ = true;
    }
    Detail::WriteStorage(path, Path, Engine::Value::From(_data), *_serializer, Engine::TypeOf<T>(),
                         keep_);
  }
  // Throws std::runtime_error for an empty object, leaving the file as it was.
  void Save(std::shared_ptr<T> data) {
    if (!data) throw std::runtime_error("Cannot save NULL to " + Path);
    _data = std::move(data);
    Save(Path);
  }
  // Removes the file; Data() stays. An unreadable file that was kept is then gone, so that the
  // next save may write the path again.
  void Delete() {
    if (Detail::DeleteStorage(Path)) keep_ = keepNoted_ = false;
  }
  virtual void Clear() {}

  // The file's full path.
  const std::string Path;
  // A second slot for an object of the same type, for a caller that fetches one.
  std::shared_ptr<T> DownloadedData;

 protected:
  std::shared_ptr<T> _data;
  std::shared_ptr<ISerializer> _serializer;

 private:
  void Load() {
    Engine::Value read = Detail::ReadStorage(Path, *_serializer, Engine::TypeOf<T>(), keep_);
    _data = read.template As<std::shared_ptr<T>>();
    if (!_data) _data = std::make_shared<T>();
  }

  bool keep_ = false;       // the unreadable file could not be moved aside: never write over it
  bool keepNoted_ = false;  // a save was refused for it, and logged
};

}  // namespace Lumora::Core::Data
