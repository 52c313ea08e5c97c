#pragma once
// The asset store: everything under content/ that is loaded by path ("data/levels/level_1",
// "templates/button", "art/icons/coin.svg"). Each kind of file has a loader, registered by the
// module that knows it (data assets and templates here; sprites, textures and clips elsewhere).
// The store owns what it loads for the whole run, so a loaded asset is never loaded twice.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {

// What a loader is asked to read.
struct AssetRequest {
  std::string path;            // the content path, with the file's extension: "data/shop.json"
  std::filesystem::path file;  // the file on disk
  std::string label;           // the file as error lines name it: "content/data/shop.json"
};

// Reads one file. The result is the asset, boxed; an engine object it made is handed to the
// store with Resources::Adopt (before its members are read, so that a cycle of references ends).
// A null result means the file could not be used; the loader has reported why.
using AssetLoader = std::function<Value(const AssetRequest& request)>;

namespace Resources {

// The content folder: $MIROU_CONTENT when set, else "content" in the working folder, unless set.
std::filesystem::path ContentRoot();
// An empty path goes back to the default.
void SetContentRoot(const std::filesystem::path& root);
// The folder of files that the build makes from content (the sounds rendered from their scores),
// read as if they lay in the content folder; a file of the content folder wins over one of the
// same path here. Empty, the default: none.
std::filesystem::path GeneratedRoot();
void SetGeneratedRoot(const std::filesystem::path& root);
// The file on disk of a content path: in the content folder, else in the generated folder, else
// the path where the content folder would have it.
std::filesystem::path FileOf(std::string_view path);

// Files in `folder` (a first path segment such as "data", or "" for anywhere) with `extension`
// (".json") go to this loader. A path asked without an extension tries the loaders of its folder
// in the order they were added.
void AddLoader(std::string folder, std::string extension, AssetLoader loader);

// The asset at a content path, loaded on first use; null when there is no such file or no
// loader for it (silently: a caller that needs it reports the error).
Value LoadValue(std::string_view path);
// The content files ("content/data/game/booster.json") that were asked for, are there, and gave
// nothing: they do not parse, or are no regular file. Each once, in the order they were asked.
const std::vector<std::string>& FailedFiles();
// The same as T; null as well when the asset is not a T.
template <class T>
T* Load(std::string_view path) {
  Value value = LoadValue(path);
  return value.Is<T>() ? value.As<T*>() : nullptr;
}
// Every asset of type T in a folder and below, in path order.
std::vector<Value> LoadAllValues(std::string_view folder);
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
  std::vector<T*> found;
  for (const Value& value : LoadAllValues(folder))
    if (value.Is<T>()) found.push_back(value.As<T*>());
  return found;
}

// The content paths of the files in a folder and below that some loader reads, sorted.
std::vector<std::string> ListFiles(std::string_view folder);

// Makes a half-loaded asset visible under its request's path, so that files it refers to can
// refer back to it while its loader is still reading its members.
void Publish(const AssetRequest& request, const Value& asset);

// Hands an engine object to the store, which keeps it until Reset.
Object& Adopt(std::unique_ptr<Object> object);
// A new asset of type T made in memory and kept by the store.
template <class T>
T& Create() {
  return static_cast<T&>(Adopt(std::make_unique<T>()));
}

// Frees every asset and forgets the reported problems, keeping the loaders and the content root;
// for the check-only pass, which starts from nothing.
void Unload();
// Puts every global of the content layer back to its start: frees every asset, forgets every
// loader except the built-in ones, the content root, the wired events and the reported problems,
// and resets the content flags. For tests.
void Reset();

}  // namespace Resources

}  // namespace Engine
