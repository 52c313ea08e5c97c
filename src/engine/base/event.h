#pragma once
// Events: ordered lists of handlers that a publisher raises. A handler is either the pair
// (receiver, method), which can be removed again by naming the same pair, or a function with a
// key. A receiver that derives from Trackable is dropped from every event once it expires.
// Every Add also returns a Connection to that one handler; a SubscriptionScope holds
// connections and ends them all together.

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

namespace EventDetail {

// The part of an event's handler list that a connection reaches, whatever the event's arguments.
class HandlerList {
 public:
  virtual ~HandlerList() = default;
  virtual void Drop(std::uint64_t id) = 0;
  virtual bool Holds(std::uint64_t id) const = 0;
};

}  // namespace EventDetail

// A handle to one subscription. It does not own the subscription: dropping the handle leaves the
// handler subscribed, so code that ignores what Add returns behaves as before. Release() ends the
// subscription; it does nothing when the handler is already gone, or the event itself.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<EventDetail::HandlerList> list, std::uint64_t id)
      : list_(std::move(list)), id_(id) {}
  Connection(Connection&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  // Takes over the other handle; the subscription this one named stays as it is.
  Connection& operator=(Connection&& other) noexcept {
    list_ = std::move(other.list_);
    id_ = std::exchange(other.id_, 0);
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Release() {
    if (auto list = list_.lock()) list->Drop(id_);
    list_.reset();
    id_ = 0;
  }

  // True while the handler is still subscribed: not released, removed, cleared or expired.
  bool Connected() const {
    auto list = list_.lock();
    return list && list->Holds(id_);
  }
  explicit operator bool() const { return Connected(); }

 private:
  std::weak_ptr<EventDetail::HandlerList> list_;
  std::uint64_t id_ = 0;
};

// Holds connections and releases them all when cleared or destroyed.
class SubscriptionScope {
 public:
  SubscriptionScope() = default;
  SubscriptionScope(SubscriptionScope&&) noexcept = default;
  SubscriptionScope& operator=(SubscriptionScope&& other) noexcept {
    if (this != &other) {
      Clear();
      connections_ = std::move(other.connections_);
    }
    return *this;
  }
  ~SubscriptionScope() { Clear(); }

  void Hold(Connection connection) { connections_.push_back(std::move(connection)); }
  SubscriptionScope& operator+=(Connection connection) {
    Hold(std::move(connection));
    return *this;
  }

  // Releases in reverse order of subscription. A handler may clear the scope that holds it.
  void Clear() {
    std::vector<Connection> held = std::move(connections_);
    connections_.clear();
    for (auto it = held.rbegin(); it != held.rend(); ++it) it->Release();
  }

  std::size_t Count() const { return connections_.size(); }

 private:
  std::vector<Connection> connections_;
};

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  // A copy has the same handlers but its own identity: connections stay with the event copied.
  Event(const Event& other)
      : state_(other.state_ ? std::make_shared<State>(*other.state_) : nullptr) {}
  Event& operator=(const Event& other) {
    if (this != &other) state_ = other.state_ ? std::make_shared<State>(*other.state_) : nullptr;
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Subscribes receiver->method. The same pair may be added more than once, as with any handler.
  template <class T, class R, class... P>
  Connection Add(T* receiver, R (T::*method)(P...)) {
    return Push(
        HandlerKey::Of(receiver, method), Watch(receiver),
        [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); });
  }

  // Removes the last subscription of receiver->method; does nothing when there is none.
  template <class T, class R, class... P>
  void Remove(T* receiver, R (T::*method)(P...)) {
    RemoveKey(HandlerKey::Of(receiver, method));
  }

  // Subscribes a function under (owner, key); owner may be null for a handler nobody removes.
  template <class Owner = void>
  Connection Add(Function function, const Owner* owner = nullptr, std::uintptr_t key = 0) {
    HandlerKey k;
    k.receiver = owner;
    k.method[0] = key;
    return Push(k, Watch(owner), std::move(function));
  }

  void Remove(const void* owner, std::uintptr_t key = 0) {
    HandlerKey k;
    k.receiver = owner;
    k.method[0] = key;
    RemoveKey(k);
  }

  // Removes every handler whose receiver or owner is the given object.
  void RemoveAll(const void* receiver) {
    if (state_)
      std::erase_if(state_->handlers, [&](const Handler& h) { return h.key.receiver == receiver; });
  }

  void Clear() {
    if (state_) state_->handlers.clear();
  }

  // Calls every handler in the order of subscription. The raise walks a snapshot of the list, so
  // handlers added meanwhile wait for the next raise, and one removed or released meanwhile still
  // runs in this raise; a handler whose receiver expired is skipped. A handler may destroy the
  // event it is called from.
  void Invoke(Args... args) const {
    if (!state_ || state_->handlers.empty()) return;
    const std::shared_ptr<State> state = state_;
    std::vector<Handler> snapshot = state->handlers;
    for (const Handler& h : snapshot) {
      if (h.watched && h.life.expired()) continue;
      h.call(args...);
    }
    state->Prune();
  }

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const {
    if (!state_) return 0;
    state_->Prune();
    return state_->handlers.size();
  }

 private:
  struct Handler {
    HandlerKey key;
    std::uint64_t id = 0;
    std::weak_ptr<const void> life;
    bool watched = false;
    Function call;
  };

  struct State final : EventDetail::HandlerList {
    std::vector<Handler> handlers;
    std::uint64_t lastId = 0;

    void Drop(std::uint64_t id) override {
      std::erase_if(handlers, [id](const Handler& h) { return h.id == id; });
    }
    bool Holds(std::uint64_t id) const override {
      for (const Handler& h : handlers)
        if (h.id == id) return !(h.watched && h.life.expired());
      return false;
    }
    void Prune() {
      std::erase_if(handlers, [](const Handler& h) { return h.watched && h.life.expired(); });
    }
  };

  template <class T>
  static std::pair<std::weak_ptr<const void>, bool> Watch(const T* receiver) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
      if (receiver) return {receiver->LifeToken(), true};
    }
    return {{}, false};
  }

  Connection Push(const HandlerKey& key, std::pair<std::weak_ptr<const void>, bool> life,
                  Function f) {
    if (!state_) state_ = std::make_shared<State>();
    const std::uint64_t id = ++state_->lastId;
    state_->handlers.push_back(Handler{key, id, std::move(life.first), life.second, std::move(f)});
    return Connection(state_, id);
  }

  void RemoveKey(const HandlerKey& key) {
    if (!state_) return;
    std::vector<Handler>& handlers = state_->handlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
      if (it->key == key) {
        handlers.erase(std::next(it).base());
        return;
      }
    }
  }

  // Shared with the connections, which see it only weakly; made on the first Add.
  std::shared_ptr<State> state_;
};

}  // namespace Engine
