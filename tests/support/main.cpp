// The test programs' entry point.
#include <gtest/gtest.h>

#include "support/facility.h"
#include "support/log_capture.h"

// Sets up GoogleTest before the two listeners are appended, then returns the tests' status.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TestSupport::InstallLogCapture();
  TestSupport::InstallSkipReport();
  return RUN_ALL_TESTS();
}
