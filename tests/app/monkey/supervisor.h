// The supervisor: runs a worker as a child process, so that a crash, a
// sanitizer report or a hang still leaves someone to report the seed and
// the step; on any failure it shrinks the list of actions by replaying
// shorter lists in fresh workers, and prints the shortest that fails the
// same way.
#pragma once

#include "tests/app/monkey/run_options.h"

namespace shrink::monkey {

// Needs a QCoreApplication. 0 when the run passed, 1 when it failed.
[[nodiscard]] int Supervise(RunOptions options);

}  // namespace shrink::monkey
