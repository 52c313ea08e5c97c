#pragma once
// The small value types that tweens are configured with: loop kinds, update steps, identities
// and links to the objects whose life a tween follows.

#include <cstdint>
#include <string>

#include "engine/base/object.h"

namespace Engine {

// What a tween does at the end of each pass when it loops.
enum class LoopType {
  Restart,      // jump back to the start value and play again
  Yoyo,         // play backwards, then forwards again
  Incremental,  // go on from where the pass ended, adding the change once more
};

// Which of the frame loop's steps advances a tween; Manual ones move only when told to.
enum class UpdateStep { Normal, Late, Fixed, Manual };

// What happens to a tween whose linked object is inactive; a destroyed one always kills it.
enum class LinkBehaviour {
  KillOnDestroy,       // keep playing while inactive
  PauseWhileInactive,  // hold while inactive, go on when active again
  KillOnInactive,
};

// The liveness of a linked object, as the scene reports it.
enum class LinkState { Dead, Inactive, Active };

// Names a group of tweens so that they can be found, paused, completed or killed together. An
// identity is an engine object (by id, so a destroyed object's identity never matches a new one),
// any other owner's address, a text, a number, or a pair such as (component, layer) or
// (object, "fade"). Two identities match when every part is equal.
struct TweenId {
  ObjectId object;
  const void* owner = nullptr;
  std::string text;
  std::int64_t number = 0;

  TweenId() = default;
  TweenId(const Object* o) : object(o ? o->Id() : ObjectId{}) {}
  TweenId(const Object& o) : object(o.Id()) {}
  template <class T>
  TweenId(const Ref<T>& ref) : object(ref.Id()) {}
  TweenId(ObjectId id) : object(id) {}
  TweenId(std::string t) : text(std::move(t)) {}
  TweenId(const char* t) : text(t) {}
  TweenId(int n) : number(n) {}
  TweenId(std::int64_t n) : number(n) {}
  TweenId(const Object& o, std::string t) : object(o.Id()), text(std::move(t)) {}
  TweenId(const Object& o, std::int64_t n) : object(o.Id()), number(n) {}

  // An identity for something that is not an engine object, such as a controller.
  static TweenId Of(const void* owner, std::int64_t n = 0) {
    TweenId id;
    id.owner = owner;
    id.number = n;
    return id;
  }

  bool Empty() const { return !object && !owner && text.empty() && number == 0; }
  bool operator==(const TweenId&) const = default;
};

// A tween's counts for the playtest tool's statistics.
struct TweenStats {
  std::size_t active = 0;     // top-level tweens and sequences that are not killed
  std::size_t playing = 0;    // of those, the ones that advance
  std::size_t paused = 0;     // paused, or complete and kept
  std::size_t sequences = 0;  // top-level sequences among the active ones
  std::size_t delayed = 0;    // still waiting out their start delay
};

}  // namespace Engine
