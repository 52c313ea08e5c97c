#pragma once
// Pairs of a getter and a setter of an id text for objects of one type, so that id tools can
// read and write ids of any object without knowing its type.

#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/value.h"

namespace Lumora {

class GUIDImplementationBase {
 public:
  virtual ~GUIDImplementationBase() = default;
  // None when o is not of the implementer's type or there is no getter.
  virtual std::optional<std::string> Get(const Engine::Value& o) const = 0;
  // Nothing when o is not of the implementer's type or there is no setter.
  virtual void Set(const Engine::Value& o, const std::string& s) const = 0;
  virtual const Engine::Type* GetImplementerType() const = 0;
};

class NameIDImplementationBase {
 public:
  virtual ~NameIDImplementationBase() = default;
  virtual std::optional<std::string> Get(const Engine::Value& o) const = 0;
  virtual void Set(const Engine::Value& o, const std::string& s) const = 0;
  virtual const Engine::Type* GetImplementerType() const = 0;
};

namespace Detail {
template <class Base, class T>
class IdAccess : public Base {
 public:
  using Getter = std::function<std::string(T&)>;
  using Setter = std::function<void(T&, const std::string&)>;

  IdAccess(Getter getter, Setter setter) : getter(std::move(getter)), setter(std::move(setter)) {}

  std::optional<std::string> Get(const Engine::Value& o) const override {
    T* t = o.TryGet<T>();
    if (!t || !getter) return std::nullopt;
    return getter(*t);
  }
  void Set(const Engine::Value& o, const std::string& s) const override {
    if (T* t = o.TryGet<T>(); t && setter) setter(*t, s);
  }
  const Engine::Type* GetImplementerType() const override { return &Engine::TypeOf<T>(); }

  Getter getter;
  Setter setter;
};
}  // namespace Detail

template <class T>
class GUIDImplementation : public Detail::IdAccess<GUIDImplementationBase, T> {
  using Detail::IdAccess<GUIDImplementationBase, T>::IdAccess;
};
template <class T>
class NameIDImplementation : public Detail::IdAccess<NameIDImplementationBase, T> {
  using Detail::IdAccess<NameIDImplementationBase, T>::IdAccess;
};

}  // namespace Lumora
