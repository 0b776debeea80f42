// main() of each program: answer the command line, build the terminal host, run the program on
// it, carry out the end.
#pragma once

#include "common/command_line.h"
#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

using ProgramRun = Outcome (*)(Host&);

// Returns the process's exit status. --help and --version are answered without the screen (0),
// any argument else is refused (2); a terminal that cannot be used is reported on standard
// error with status 1.
int RunOnTerminal(const ProgramFacts& facts, int argc, const char* const* argv, ProgramRun run);

// The host settings every full-screen program reads.
inline const std::vector<HostSetting> kNonPrintingScreenSettings{kDriveFolders, kTerminalType, kEscapeDelay};
// Those of a full-screen program that also prints on LPT1:.
inline const std::vector<HostSetting> kScreenProgramSettings{kDriveFolders, kPrinterTarget, kPrinterTimeout,
                                                             kTerminalType, kEscapeDelay};

}  // namespace vrd
