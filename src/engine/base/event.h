#pragma once
// Events: ordered lists of handlers that a publisher raises. A handler is either the pair
// (receiver, method), which can be removed again by naming the same pair, or a function with a
// key. A receiver that derives from Trackable is dropped from every event once it expires.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Gives an object a liveness token that events and handles can watch without owning it.
// Expire() is called when the object is destroyed; copies of a Trackable get a fresh token.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;

  std::weak_ptr<const void> LifeToken() const { return token_; }
  bool Expired() const { return token_ == nullptr; }

 protected:
  void Expire() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_;
};

// Names one handler so that it can be removed: a receiver with a method, or an owner with a key.
struct HandlerKey {
  const void* receiver = nullptr;
  std::uintptr_t method[2] = {0, 0};  // a member pointer's bytes, or a caller's key in [0]

  bool operator==(const HandlerKey&) const = default;

  template <class T, class M>
  static HandlerKey Of(const T* receiver, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::method), "member pointer too large");
    HandlerKey key;
    key.receiver = receiver;
    std::memcpy(key.method, &method, sizeof(M));
    return key;
  }
};

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // Subscribes receiver->method. The same pair may be added more than once, as with any handler.
  template <class T, class R, class... P>
  void Add(T* receiver, R (T::*method)(P...)) {
    Push(HandlerKey::Of(receiver, method), Watch(receiver),
         [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); });
  }

  // Removes the last subscription of receiver->method; does nothing when there is none.
  template <class T, class R, class... P>
  void Remove(T* receiver, R (T::*method)(P...)) {
    RemoveKey(HandlerKey::Of(receiver, method));
  }

  // Subscribes a function under (owner, key); owner may be null for a handler nobody removes.
  template <class Owner = void>
  void Add(Function function, const Owner* owner = nullptr, std::uintptr_t key = 0) {
    HandlerKey k;
    k.receiver = owner;
    k.method[0] = key;
    Push(k, Watch(owner), std::move(function));
  }

  void Remove(const void* owner, std::uintptr_t key = 0) {
    HandlerKey k;
    k.receiver = owner;
    k.method[0] = key;
    RemoveKey(k);
  }

  // Removes every handler whose receiver or owner is the given object.
  void RemoveAll(const void* receiver) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.key.receiver == receiver; });
  }

  void Clear() { handlers_.clear(); }

  // Calls every handler in the order of subscription. The raise walks a snapshot of the list, so
  // handlers added meanwhile wait for the next raise; a handler whose receiver expired is skipped.
  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      if (h.watched && h.life.expired()) continue;
      h.call(args...);
    }
    Prune();
  }

  bool Empty() const {
    Prune();
    return handlers_.empty();
  }
  std::size_t Count() const {
    Prune();
    return handlers_.size();
  }

 private:
  struct Handler {
    HandlerKey key;
    std::weak_ptr<const void> life;
    bool watched = false;
    Function call;
  };

  template <class T>
  static std::pair<std::weak_ptr<const void>, bool> Watch(const T* receiver) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
      if (receiver) return {receiver->LifeToken(), true};
    }
    return {{}, false};
  }

  void Push(const HandlerKey& key, std::pair<std::weak_ptr<const void>, bool> life, Function f) {
    handlers_.push_back(Handler{key, std::move(life.first), life.second, std::move(f)});
  }

  void RemoveKey(const HandlerKey& key) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->key == key) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  void Prune() const {
    std::erase_if(handlers_, [](const Handler& h) { return h.watched && h.life.expired(); });
  }

  mutable std::vector<Handler> handlers_;
};

}  // namespace Engine
