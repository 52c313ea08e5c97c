#pragma once
// The small contracts that every notifying value holder of the data module shares: a marker, a
// typed value, and the holder's main notification.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Lumora::DataArchitecture {

// Marks a value holder; it has no operations.
class IValue {
 public:
  virtual ~IValue() = default;
  static void Describe(Engine::TypeBuilder<IValue>& type);
};

// A holder whose value reads and writes as a T.
template <class T>
class IValueOf {
 public:
  virtual ~IValueOf() = default;
  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;
};

// The notification that a holder raises when it changes.
class IEvent {
 public:
  virtual ~IEvent() = default;
  // The callbacks that InvokeMainEvent calls; some holders build a fresh list at each read.
  virtual Engine::Event<> OnMainEvent() const = 0;
  virtual void InvokeMainEvent() = 0;
  static void Describe(Engine::TypeBuilder<IEvent>& type);
};

}  // namespace Lumora::DataArchitecture
