#pragma once
// Lazy sequences. Generator<T> is a one-pass C++20 coroutine that yields items; LazySequence<T>
// keeps the recipe that starts one, so every range-for over it runs the generator again from the
// start, as an enumerable made from a yielding method does.

#include <coroutine>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class Generator {
 public:
  struct promise_type {
    std::optional<T> current;
    std::exception_ptr error;

    Generator get_return_object() {
      return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class U>
    std::suspend_always yield_value(U&& value) {
      current.emplace(std::forward<U>(value));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // A generator yields; it never waits on anything else.
    template <class U>
    std::suspend_never await_transform(U&&) = delete;
  };

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = T;
    using reference = const T&;

    iterator() = default;
    explicit iterator(std::coroutine_handle<promise_type> handle) : handle_(handle) { Advance(); }

    const T& operator*() const { return *handle_.promise().current; }
    const T* operator->() const { return &*handle_.promise().current; }
    iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return !handle_ || handle_.done(); }

   private:
    void Advance() {
      handle_.promise().current.reset();
      handle_.resume();
      if (handle_.done() && handle_.promise().error) {
        std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
      }
    }

    std::coroutine_handle<promise_type> handle_;
  };

  Generator() = default;
  Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Generator& operator=(Generator&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Generator() {
    if (handle_) handle_.destroy();
  }

  // Starts the one pass; a generator can be walked only once.
  iterator begin() {
    if (!handle_) return iterator();
    if (started_) throw std::logic_error("a generator can be walked only once");
    started_ = true;
    return iterator(handle_);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  explicit Generator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
  bool started_ = false;
};

template <class T>
class LazySequence {
 public:
  using Factory = std::function<Generator<T>()>;

  // An iterator that owns the generator of its own pass.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = T;
    using reference = const T&;

    iterator() = default;
    explicit iterator(Generator<T> generator)
        : generator_(std::make_shared<Generator<T>>(std::move(generator))),
          it_(generator_->begin()) {}

    const T& operator*() const { return *it_; }
    const T* operator->() const { return &*it_; }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    void operator++(int) { ++it_; }
    bool operator==(std::default_sentinel_t) const {
      return !generator_ || it_ == std::default_sentinel;
    }

   private:
    std::shared_ptr<Generator<T>> generator_;
    typename Generator<T>::iterator it_;
  };

  // The empty sequence.
  LazySequence() = default;
  // A factory that makes a fresh generator for each pass.
  explicit LazySequence(Factory factory) : factory_(std::move(factory)) {}

  // The sequence of coroutine(args...), the arguments kept by value for every pass.
  template <class F, class... Args>
  static LazySequence Of(F coroutine, Args... args) {
    return LazySequence(Factory(
        [coroutine, ... args = std::move(args)]() { return std::invoke(coroutine, args...); }));
  }

  // The items of a container, copied now; each pass walks the copy.
  template <class Container>
  static LazySequence From(Container container) {
    auto items = std::make_shared<const std::vector<T>>(std::begin(container), std::end(container));
    return LazySequence(Factory([items]() { return Walk(items); }));
  }

  iterator begin() const { return factory_ ? iterator(factory_()) : iterator(); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToVector() const {
    std::vector<T> out;
    for (const T& item : *this) out.push_back(item);
    return out;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
  }

 private:
  static Generator<T> Walk(std::shared_ptr<const std::vector<T>> items) {
    for (const T& item : *items) co_yield item;
  }

  Factory factory_;
};

}  // namespace Engine
