#pragma once
// The monkey: taps, holds and drags at random, mostly on live widgets, with random waits, pauses
// and resumes, until it has made its inputs or found a fault (a logged error, or a screen that
// offers nothing to press for 30 seconds outside a business day).
#include "tools/playtest/commands.h"

namespace Mirou::Playtest {

// Prints one JSON line with the seed, the outcome and the last commands; returns the exit status.
int RunMonkey(Commands& commands, int inputs, int seed);

}  // namespace Mirou::Playtest
