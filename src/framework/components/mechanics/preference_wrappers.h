#pragma once
// Typed wrappers around one key of the preferences store. A cached wrapper keeps its value in
// memory and touches the store only on Load and Save (saving only a value that was set, unless
// it is always saved). An evented wrapper keeps nothing: each read goes to the store, each write
// goes there at once and then notifies. A bool lives in the store as an integer, any positive
// one reading as true.

#include <functional>
#include <string>

#include "engine/base/preferences.h"

namespace Lumora {

class CachedPrefBase {
 public:
  virtual ~CachedPrefBase() = default;
  virtual bool HasKey() const { return Engine::Preferences::HasKey(prefKey); }
  virtual void Load() = 0;
  virtual void Save() = 0;

 protected:
  explicit CachedPrefBase(std::string key) : prefKey(std::move(key)) {}
  const std::string& PrefKey() const { return prefKey; }
  std::string prefKey;
};

template <class T>
class CachedPref : public CachedPrefBase {
 public:
  bool alwaysSave = false;

  const T& Value() const { return value; }
  void SetValue(T v) {
    value = std::move(v);
    valueEverSet = true;
  }
  operator T() const { return value; }
  CachedPref& SetAlwaysSaved(bool b) {
    alwaysSave = b;
    return *this;
  }
  void Load() override { value = PrefGet(); }
  void Save() override {
    if (valueEverSet || alwaysSave) PrefSet(value);
  }

 protected:
  CachedPref(std::string key, T def)
      : CachedPrefBase(std::move(key)), defaultValue(std::move(def)) {}
  virtual T PrefGet() const = 0;
  virtual void PrefSet(const T& v) = 0;

  T defaultValue;
  bool valueEverSet = false;

 private:
  T value{};  // the zero value until the first Load or write, whatever the default
};

class CachedPrefInt : public CachedPref<int> {
 public:
  CachedPrefInt(std::string key, int def) : CachedPref(std::move(key), def) {}

 protected:
  int PrefGet() const override { return Engine::Preferences::GetInt(prefKey, defaultValue); }
  void PrefSet(const int& v) override { Engine::Preferences::SetInt(prefKey, v); }
};
class CachedPrefFloat : public CachedPref<float> {
 public:
  CachedPrefFloat(std::string key, float def) : CachedPref(std::move(key), def) {}

 protected:
  float PrefGet() const override { return Engine::Preferences::GetFloat(prefKey, defaultValue); }
  void PrefSet(const float& v) override { Engine::Preferences::SetFloat(prefKey, v); }
};
class CachedPrefString : public CachedPref<std::string> {
 public:
  CachedPrefString(std::string key, std::string def) : CachedPref(std::move(key), std::move(def)) {}

 protected:
  std::string PrefGet() const override {
    return Engine::Preferences::GetString(prefKey, defaultValue);
  }
  void PrefSet(const std::string& v) override { Engine::Preferences::SetString(prefKey, v); }
};
class CachedPrefBool : public CachedPref<bool> {
 public:
  CachedPrefBool(std::string key, bool def) : CachedPref(std::move(key), def) {}

 protected:
  bool PrefGet() const override {
    return Engine::Preferences::GetInt(prefKey, defaultValue ? 1 : 0) > 0;
  }
  void PrefSet(const bool& v) override { Engine::Preferences::SetInt(prefKey, v ? 1 : 0); }
};

class EventedPrefBase {
 public:
  virtual ~EventedPrefBase() = default;
  std::function<void()> OnValueChanged;
  virtual bool HasKey() const { return Engine::Preferences::HasKey(prefKey); }

 protected:
  explicit EventedPrefBase(std::string key) : prefKey(std::move(key)) {}
  const std::string& PrefKey() const { return prefKey; }
  std::string prefKey;
};

template <class T>
class EventedPref : public EventedPrefBase {
 public:
  T Value() const { return DoGetValue(); }
  // Stores at once and notifies on every write, the same value included.
  void SetValue(const T& v) {
    DoSetValue(v);
    // A copy runs, so that the handler may replace itself.
    if (auto tell = OnValueChanged) tell();
  }
  operator T() const { return Value(); }

 protected:
  EventedPref(std::string key, T def)
      : EventedPrefBase(std::move(key)), defaultValue(std::move(def)) {}
  virtual T DoGetValue() const = 0;
  virtual void DoSetValue(const T& v) = 0;

  T defaultValue;
};

class EventedPrefInt : public EventedPref<int> {
 public:
  EventedPrefInt(std::string key, int def) : EventedPref(std::move(key), def) {}

 protected:
  int DoGetValue() const override { return Engine::Preferences::GetInt(prefKey, defaultValue); }
  void DoSetValue(const int& v) override { Engine::Preferences::SetInt(prefKey, v); }
};
class EventedPrefFloat : public EventedPref<float> {
 public:
  EventedPrefFloat(std::string key, float def) : EventedPref(std::move(key), def) {}

 protected:
  float DoGetValue() const override { return Engine::Preferences::GetFloat(prefKey, defaultValue); }
  void DoSetValue(const float& v) override { Engine::Preferences::SetFloat(prefKey, v); }
};
class EventedPrefString : public EventedPref<std::string> {
 public:
  EventedPrefString(std::string key, std::string def)
      : EventedPref(std::move(key), std::move(def)) {}

 protected:
  std::string DoGetValue() const override {
    return Engine::Preferences::GetString(prefKey, defaultValue);
  }
  void DoSetValue(const std::string& v) override { Engine::Preferences::SetString(prefKey, v); }
};
class EventedPrefBool : public EventedPref<bool> {
 public:
  EventedPrefBool(std::string key, bool def) : EventedPref(std::move(key), def) {}

 protected:
  bool DoGetValue() const override {
    return Engine::Preferences::GetInt(prefKey, defaultValue ? 1 : 0) > 0;
  }
  void DoSetValue(const bool& v) override { Engine::Preferences::SetInt(prefKey, v ? 1 : 0); }
};

}  // namespace Lumora
