#pragma once
// For tests that need something the machine may lack: an offscreen GL context, a virtual X
// display, the socket peer. On a developer's machine such a test skips and says what is missing;
// under CI (CI=true) the same lack fails it, so nothing there goes untested unnoticed.

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

// True when the environment says CI=true.
bool UnderCi();

// Adds the listener that, when a program ends with skipped tests and no failures, prints one
// "skipped for want of" line for each reason; CTest then reports the test as skipped.
void InstallSkipReport();

}  // namespace TestSupport

// Skips the running test (or fails it under CI) for want of `what`. Returns from the calling
// function, as GTEST_SKIP does.
#define MIROU_SKIP_WITHOUT(what)                \
  do {                                          \
    if (::TestSupport::UnderCi()) {             \
      FAIL() << "missing under CI: " << (what); \
    } else {                                    \
      GTEST_SKIP() << (what);                   \
    }                                           \
  } while (false)
