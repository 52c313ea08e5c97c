#pragma once
// Change notices for state that lives elsewhere or in a queue. EventedProperty wraps a getter and
// a setter that its owner gives into one value whose every write is announced; EventedQueue is a
// first-in first-out queue that announces each change of its count by Enqueue or Dequeue.

#include <deque>
#include <functional>
#include <queue>

#include "engine/base/event.h"
#include "framework/components/collections/collection_errors.h"

namespace Lumora {

template <class T>
class EventedProperty {
 public:
  Engine::Event<> OnValueChanged;

  EventedProperty() = default;
  EventedProperty(std::function<T()> _gt, std::function<void(T)> _st) {
    Get(std::move(_gt));
    Set(std::move(_st));
  }

  EventedProperty& Get(std::function<T()> gt) {
    _getter = std::move(gt);
    return *this;
  }
  EventedProperty& Set(std::function<void(T)> _st) {
    _setter = std::move(_st);
    return *this;
  }

  // The getter's value, or the zero value without a getter.
  T value() const { return _getter ? _getter() : T(); }
  // Announced on every write, with or without a setter and whatever the value.
  void setValue(T v) {
    if (_setter) _setter(std::move(v));
    OnValueChanged.Invoke();
  }

 private:
  std::function<T()> _getter;
  std::function<void(T)> _setter;
};

template <class T>
class EventedQueue : public std::queue<T, std::deque<T>> {
 public:
  std::function<void()> OnCountChanged;

  void Enqueue(T t) {
    this->push(std::move(t));
    Tell();
  }
  // An empty queue throws InvalidOperationError and announces nothing.
  T Dequeue() {
    if (this->empty()) throw InvalidOperationError("Queue empty.");
    T head = std::move(this->front());
    this->pop();
    Tell();
    return head;
  }
  int Count() const { return static_cast<int>(this->size()); }
  const T& Peek() const {
    if (this->empty()) throw InvalidOperationError("Queue empty.");
    return this->front();
  }
  // Clearing announces nothing.
  void Clear() { this->c.clear(); }

 private:
  // A copy runs, so that the handler may replace itself.
  void Tell() const {
    if (auto tell = OnCountChanged) tell();
  }
};

}  // namespace Lumora
