/*
 * Loads content files by path and caches the results. LoadValue asks Resolve for a loader and the
 * full path with extension, which is the key of the cache, then runs the loader on the file that
 * FileOf finds in the content or generated folder. Objects that loaders make are handed over
 * through Adopt and stay alive until Unload, while Publish lets a loader show its asset before it
 * has finished. All of this shares one Store, reached through S().
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/scene/content_errors.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/content_loaders.h"
#include "engine/scene/persistent_call.h"

namespace Engine {

namespace {

struct LoaderEntry {
  std::string folder;
  std::string extension;
  AssetLoader load;
};

struct Store {
  std::filesystem::path root;       // empty: the default
  std::filesystem::path generated;  // empty: none
  std::vector<LoaderEntry> loaders;
  bool builtIns = false;
  std::map<std::string, Value, std::less<>> loaded;  // by content path with extension
  std::vector<std::unique_ptr<Object>> owned;
  std::vector<std::string> failed;  // labels of the files asked for that gave nothing
};

void NoteFailure(Store& s, std::string label) {
  if (std::find(s.failed.begin(), s.failed.end(), label) == s.failed.end())
    s.failed.push_back(std::move(label));
}

Store& S() {
  static Store store;
  if (!store.builtIns) {
    // Set before the call: AddLoader comes back through S(), and with the flag still false it
    // would start the registration again without end.
    store.builtIns = true;
    ContentLoaders::AddBuiltIns();
  }
  return store;
}

std::string_view FirstSegment(std::string_view path) {
  // Without a slash, find gives npos and min cuts it to the whole path: "data/shop.json" gives
  // "data", "shop" gives "shop".
  return path.substr(0, std::min(path.find('/'), path.size()));
}

bool FolderMatches(const LoaderEntry& loader, std::string_view path) {
  return loader.folder.empty() || FirstSegment(path) == loader.folder;
}

std::string_view Extension(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  // A dot in a folder name is no extension: in "art/v1.2/coin" the last dot comes before the last
  // slash, so the result is empty.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot);
}

// The loader and full content path for a path asked with or without its extension.
const LoaderEntry* Resolve(std::string_view path, std::string& full) {
  Store& s = S();
  std::string_view extension = Extension(path);
  for (const LoaderEntry& loader : s.loaders) {
    if (!FolderMatches(loader, path)) continue;
    if (!extension.empty()) {
      if (extension != loader.extension) continue;
      full = std::string(path);
    } else {
      full = std::string(path) + loader.extension;
    }
    // The cache is asked first, so a path already loaded, published or found to be broken resolves
    // without a look at the disk. "data/shop" becomes "data/shop.json" under a .json loader and
    // matches only if that is cached or a regular file.
    if (s.loaded.count(full) || std::filesystem::is_regular_file(Resources::FileOf(full)))
      return &loader;
  }
  return nullptr;
}

}  // namespace

namespace Resources {

std::filesystem::path ContentRoot() {
  Store& s = S();
  if (!s.root.empty()) return s.root;
  if (const char* env = std::getenv("MIROU_CONTENT"); env && *env) return env;
  return "content";
}

void SetContentRoot(const std::filesystem::path& root) { S().root = root; }

std::filesystem::path GeneratedRoot() { return S().generated; }
void SetGeneratedRoot(const std::filesystem::path& root) { S().generated = root; }

std::filesystem::path FileOf(std::string_view path) {
  std::filesystem::path inContent = ContentRoot() / path;
  std::error_code error;
  if (S().generated.empty() || std::filesystem::is_regular_file(inContent, error)) return inContent;
  std::filesystem::path inGenerated = S().generated / path;
  return std::filesystem::is_regular_file(inGenerated, error) ? inGenerated : inContent;
}

void AddLoader(std::string folder, std::string extension, AssetLoader loader) {
  S().loaders.push_back({std::move(folder), std::move(extension), std::move(loader)});
}

Value LoadValue(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string full;
  const LoaderEntry* loader = Resolve(path, full);
  Store& s = S();
  if (!loader) {
    // A folder or a pipe where the file should be is as broken as a file that does not parse.
    const std::string_view extension = Extension(path);
    for (const LoaderEntry& candidate : s.loaders) {
      if (!FolderMatches(candidate, path)) continue;
      if (!extension.empty() && extension != candidate.extension) continue;
      const std::string file =
          extension.empty() ? std::string(path) + candidate.extension : std::string(path);
      // Only existence is asked, so a path with nothing there leaves no failure, while a folder
      // named like the file does.
      if (std::error_code error; std::filesystem::exists(Resources::FileOf(file), error))
        NoteFailure(s, "content/" + file);
    }
    return Value();
  }
  // The hit may be null: the placeholder of a load in progress, or the kept result of one that
  // failed, which is not tried again until Unload.
  if (auto it = s.loaded.find(full); it != s.loaded.end()) return it->second;
  // A placeholder first, so that a file that refers back to itself does not load twice.
  s.loaded.emplace(full, Value());
  AssetRequest request{full, FileOf(full), "content/" + full};
  AssetLoader load = loader->load;  // the list may grow while it runs
  Value value = load(request);
  s.loaded[full] = value;
  if (value.IsNull()) NoteFailure(s, request.label);
  return value;
}

const std::vector<std::string>& FailedFiles() { return S().failed; }

std::vector<std::string> ListFiles(std::string_view folder) {
  std::vector<std::string> paths;
  for (const std::filesystem::path& root : {ContentRoot(), S().generated}) {
    if (root.empty()) continue;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(root / folder, error), end;
    for (; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file()) continue;
      std::string path = it->path().lexically_relative(root).generic_string();
      for (const LoaderEntry& loader : S().loaders) {
        if (FolderMatches(loader, path) && Extension(path) == loader.extension) {
          paths.push_back(path);
          break;
        }
      }
    }
  }
  std::sort(paths.begin(), paths.end());
  // A file present under both roots gives the same relative path twice and is listed once.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::vector<Value> LoadAllValues(std::string_view folder) {
  std::vector<Value> values;
  for (const std::string& path : ListFiles(folder)) {
    Value value = LoadValue(path);
    if (!value.IsNull()) values.push_back(std::move(value));
  }
  return values;
}

void Publish(const AssetRequest& request, const Value& asset) { S().loaded[request.path] = asset; }

Object& Adopt(std::unique_ptr<Object> object) {
  // Growth of the vector moves the pointers, not the objects, so references returned earlier stay
  // good.
  S().owned.push_back(std::move(object));
  return *S().owned.back();
}

void Unload() {
  Store& s = S();
  s.loaded.clear();
  s.owned.clear();
  s.failed.clear();
  ContentErrors::Clear();
}

void Reset() {
  Unload();
  Store& s = S();
  s.loaders.clear();
  s.root.clear();
  s.generated.clear();
  // S() adds the built-in loaders only while its flag is false, and it is true by now, so they
  // have to be put back here after the list was cleared.
  ContentLoaders::AddBuiltIns();
  WiredEvents::Reset();
  ContentFlags::Reset();
}

}  // namespace Resources

}  // namespace Engine
