// main() of each program: build the terminal host, run the program on it, carry out the end.
#pragma once

#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

using ProgramRun = Outcome (*)(Host&);

// Returns the process's exit status. A terminal that cannot be used is reported on standard
// error with status 1.
int RunOnTerminal(ProgramRun run);

}  // namespace vrd
