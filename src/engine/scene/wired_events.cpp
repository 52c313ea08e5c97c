// Events of engine objects wired from content, remembered so that clones are wired alike.

#include <algorithm>

#include "engine/scene/persistent_call.h"

namespace Engine::WiredEvents {

namespace {

struct Wiring {
  Ref<Object> source;
  const Member* event;
  PersistentCallList calls;
};

std::vector<Wiring>& All() {
  static std::vector<Wiring> all;
  return all;
}

// Drops the wiring of dead objects once the list has doubled since the last time, so that wiring
// stays cheap however many instances come and go.
void Prune() {
  static std::size_t kept = 16;
  if (All().size() < 2 * kept) return;
  std::erase_if(All(), [](const Wiring& w) { return !w.source; });
  kept = std::max<std::size_t>(All().size(), 16);
}

}  // namespace

void Wire(Object& source, const Member& event, PersistentCallList calls) {
  Prune();
  auto shared = std::make_shared<PersistentCallList>(calls);
  event.AddHandler(
      Value::From(&source),
      [shared](std::span<const Value> arguments) { shared->Invoke(arguments); }, &source, 0,
      &source);
  All().push_back({Ref<Object>(&source), &event, std::move(calls)});
}

void CopyWiring(const Object& source, Object& clone, const std::function<Object*(Object*)>& remap) {
  std::vector<Wiring> found;
  for (const Wiring& w : All())
    if (w.source.Get() == &source) found.push_back(w);
  for (Wiring& w : found) {
    for (PersistentCall& call : w.calls.calls) call.target = Ref<Object>(remap(call.target.Get()));
    Wire(clone, *w.event, std::move(w.calls));
  }
}

std::vector<PersistentCall> CallsOf(const Object& source) {
  std::vector<PersistentCall> calls;
  for (const Wiring& w : All())
    if (w.source.Get() == &source)
      calls.insert(calls.end(), w.calls.calls.begin(), w.calls.calls.end());
  return calls;
}

void Reset() { All().clear(); }

}  // namespace Engine::WiredEvents
