#pragma once
// The window system, the GL driver, the fonts and the shaper keep caches for the life of the
// process and never free them, so the leak checker would blame every test that starts them.
// Those tests pause the checks on their thread while the libraries allocate. Outside a sanitizer
// build the calls do nothing.

extern "C" {
void __lsan_disable() __attribute__((weak));
void __lsan_enable() __attribute__((weak));
}

namespace LeakChecks {

inline void Pause() {
  if (__lsan_disable) __lsan_disable();
}
inline void Resume() {
  if (__lsan_enable) __lsan_enable();
}

// Pauses for its own lifetime; as the first member of a fixture it covers the others.
struct Paused {
  Paused() { Pause(); }
  ~Paused() { Resume(); }
  Paused(const Paused&) = delete;
  Paused& operator=(const Paused&) = delete;
};

}  // namespace LeakChecks
