#include "engine/base/object.h"

#include <vector>

#include "engine/base/destroyed_count.h"

namespace Engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  bool alive = false;
};

// Slot 0 stays empty so that a default ObjectId names nothing.
struct Table {
  std::vector<Slot> slots{1};
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

// Kept through a reset of the table, so that it never repeats a value a cache has seen.
std::uint64_t destroyed = 0;

// Never destroyed: objects that other statics own (the resource store's assets) leave the table
// as the program exits, in an order that would otherwise find it gone.
Table& table() {
  static Table& t = *new Table;
  return t;
}

}  // namespace

Object::Object() { Register(); }

Object::Object(const Object& other) : Trackable(other), name_(other.name_) { Register(); }

Object& Object::operator=(const Object& other) {
  name_ = other.name_;
  return *this;
}

Object::~Object() {
  Table& t = table();
  if (id_.index >= t.slots.size()) return;  // the table was reset under us
  Slot& slot = t.slots[id_.index];
  if (slot.object != this) return;
  if (slot.alive) --t.live, ++destroyed;
  slot = Slot{nullptr, slot.generation + 1, false};
  t.free.push_back(id_.index);
}

void Object::Register() {
  Table& t = table();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.object = this;
  slot.alive = true;
  ++t.live;
  id_ = ObjectId{index, slot.generation};
}

void Object::MarkDestroyed() {
  if (!alive_) return;
  alive_ = false;
  ++destroyed;
  Expire();
  Table& t = table();
  if (id_.index < t.slots.size() && t.slots[id_.index].object == this) {
    t.slots[id_.index].alive = false;
    --t.live;
  }
}

Object* Object::Find(ObjectId id) {
  const Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.alive && slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return table().live; }

std::vector<Object*> Object::AllLive() {
  std::vector<Object*> live;
  live.reserve(table().live);
  for (const Slot& slot : table().slots)
    if (slot.alive) live.push_back(slot.object);
  return live;
}

std::uint64_t DestroyedObjectCount() { return destroyed; }

void ResetObjectTable() {
  table() = Table{};
  ++destroyed;
}

}  // namespace Engine
