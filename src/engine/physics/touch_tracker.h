#pragma once
// What the 2D and 3D worlds share for contact notices: the touches found after a step, compared
// with those of the step before, and the hand-over to the handler components. Only this module's
// .cpp files include this header.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine::PhysicsDetail {

enum class TouchPhase { Enter = 0, Stay = 1, Exit = 2 };

// Traits name the dimension's types: Collider, Body, Vec, Point, Collision, CollisionHandler,
// TriggerHandler, and the handler methods in the order enter, stay, exit.
template <class Traits>
class TouchTracker {
  using IdPair = std::pair<std::uint64_t, std::uint64_t>;

 public:
  using C = typename Traits::Collider;
  using B = typename Traits::Body;
  using P = typename Traits::Point;
  using V = typename Traits::Vec;

  struct Side {
    Ref<C> collider;
    Ref<B> body;
    V velocity{};
  };
  struct Touch {
    Side a, b;
    bool trigger = false;
    std::vector<P> points;  // as a sees them
  };
  struct Notice {
    TouchPhase phase;
    Touch touch;
  };

  // The touch of a and b in this step, made on first use. The order of a and b stays as the
  // first finding gave it, so that a's points keep their sense.
  Touch& Found(C* a, C* b, bool trigger, bool& swapped) {
    auto it = index_.find(Key(a, b));
    swapped = false;
    if (it != index_.end()) {
      Touch& t = now_[it->second];
      swapped = t.a.collider.Raw() != a;
      return t;
    }
    index_.emplace(Key(a, b), now_.size());
    Touch& t = now_.emplace_back();
    t.a.collider = a;
    t.b.collider = b;
    t.trigger = trigger;
    return t;
  }
  // Whether a and b touched after the step before.
  bool Touched(const C* a, const C* b) const { return before_.contains(Key(a, b)); }

  // Compares this step's touches with the last step's: enters and stays in the order found, then
  // exits in the order they were found before.
  std::vector<Notice> Finish() {
    std::vector<Notice> notices;
    std::unordered_map<IdPair, std::size_t, PairHash> before;
    for (std::size_t i = 0; i < now_.size(); ++i) {
      const Touch& t = now_[i];
      const IdPair key = Key(t);
      notices.push_back({before_.contains(key) ? TouchPhase::Stay : TouchPhase::Enter, t});
      before.emplace(key, i);
    }
    for (Touch& t : last_) {
      if (before.contains(Key(t))) continue;
      t.points.clear();
      notices.push_back({TouchPhase::Exit, std::move(t)});
    }
    last_ = std::move(now_);
    before_ = std::move(before);
    now_.clear();
    index_.clear();
    return notices;
  }

  // Hands notices to the handlers on both sides. It touches no world state, so a handler may
  // change the world or end it.
  static void Deliver(const std::vector<Notice>& notices) {
    for (const Notice& n : notices) {
      Tell(n, n.touch.a, n.touch.b, n.touch.points, false);
      Tell(n, n.touch.b, n.touch.a, n.touch.points, true);
    }
  }

 private:
  struct PairHash {
    std::size_t operator()(const IdPair& p) const {
      const std::size_t h = std::hash<std::uint64_t>()(p.first);
      return h ^
             (std::hash<std::uint64_t>()(p.second) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
  };
  // The same key whichever way round the pair comes; ids, so that a new collider where a
  // destroyed one was is a new touch. Used for look-ups only, never for order.
  static std::uint64_t Id(const Object* o) {
    const ObjectId id = o->Id();
    return (std::uint64_t{id.index} << 32) | id.generation;
  }
  static IdPair Key(const Object* a, const Object* b) { return Key(Id(a), Id(b)); }
  static IdPair Key(std::uint64_t a, std::uint64_t b) {
    return a < b ? IdPair(a, b) : IdPair(b, a);
  }
  static IdPair Key(const Touch& t) { return Key(IdOf(t.a), IdOf(t.b)); }
  static std::uint64_t IdOf(const Side& s) {
    const ObjectId id = s.collider.Id();
    return (std::uint64_t{id.index} << 32) | id.generation;
  }

  static void Tell(const Notice& n, const Side& self, const Side& other,
                   const std::vector<P>& points, bool flip) {
    C* collider = self.collider.Get();
    if (!collider) return;
    std::vector<SceneObject*> hosts{&collider->Owner()};
    if (B* body = self.body.Get(); body && &body->Owner() != hosts[0])
      hosts.push_back(&body->Owner());
    const int phase = static_cast<int>(n.phase);
    if (n.touch.trigger) {
      for (SceneObject* host : hosts)
        Each<typename Traits::TriggerHandler>(
            *host, [&](auto& h) { (h.*Traits::kTriggerCalls[phase])(other.collider.Get()); });
      return;
    }
    typename Traits::Collision collision;
    collision.collider = other.collider;
    collision.rigidbody = other.body;
    collision.thisCollider = self.collider;
    collision.relativeVelocity = self.velocity - other.velocity;
    collision.contacts.reserve(points.size());
    for (P p : points) {
      if (flip) p.normal = -p.normal;
      collision.contacts.push_back(p);
    }
    for (SceneObject* host : hosts)
      Each<typename Traits::CollisionHandler>(
          *host, [&](auto& h) { (h.*Traits::kCollisionCalls[phase])(collision); });
  }

  // Calls every active, enabled handler on the object; an exception is logged and the rest go on.
  template <class H, class F>
  static void Each(SceneObject& host, const F& call) {
    std::vector<Ref<Component>> found;
    for (H* h : host.GetComponents<H>())
      if (auto* c = dynamic_cast<Component*>(h)) found.emplace_back(c);
    for (const Ref<Component>& ref : found) {
      Component* c = ref.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      try {
        call(*dynamic_cast<H*>(c));
      } catch (const std::exception& e) {
        Log::Exception(std::string("In a contact notice: ") + e.what(), c);
      } catch (...) {
        Log::Exception("In a contact notice: an exception of unknown type", c);
      }
    }
  }

  std::vector<Touch> now_, last_;
  std::unordered_map<IdPair, std::size_t, PairHash> index_, before_;
};

}  // namespace Engine::PhysicsDetail
