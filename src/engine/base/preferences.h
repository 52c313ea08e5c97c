#pragma once
// The preferences store: small named integers, floats and texts kept per installation in
// preferences.json in the data folder. It is read on first use and written by Save() through the
// atomic writer; a key holds one type at a time, and reading it as another gives the default.

#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace Engine::Preferences {

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the store if it changed since it was read or last saved; a failed write keeps the
// changes for the next Save. A file that is damaged at first use (not JSON, too large, not a
// regular file, a broken link) is logged, set aside as preferences.json.unreadable, and the store
// starts empty; one that only cannot be opened is logged and never overwritten.
FileResult Save();
// Forgets the store in memory without saving; the next use reads the file again.
void Reset();

}  // namespace Engine::Preferences
