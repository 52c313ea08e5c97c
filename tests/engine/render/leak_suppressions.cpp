// The shaper starts the font library on a thread of its own, where pausing the leak checks does
// not reach; the font library's caches live as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
