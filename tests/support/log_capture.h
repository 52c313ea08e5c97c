#pragma once
// Makes every test fail on an error line it did not expect. The test programs' main installs the
// listener; a test that means to provoke an error declares it first with ExpectLogError.

#include <string>

namespace TestSupport {

// Declares that the running test will log `count` error or exception lines containing the
// substring. Each matching line consumes one expectation and is not echoed; at the test's end an
// expectation left unmet fails the test too.
void ExpectLogError(std::string substring, int count = 1);

// Adds the listener that watches the log during every test. It also points the data folder at a
// fresh temporary folder and resets the base module's globals before each test.
void InstallLogCapture();

}  // namespace TestSupport
