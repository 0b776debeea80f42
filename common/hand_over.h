// How a program of the suite ends: by handing over to another program of the suite, or by
// ending back to the operating system. A run returns the Outcome; main carries it out.
#pragma once

#include <string>

#include "common/program.h"

namespace vrd {

struct Outcome {
  enum class Kind { kHandOver, kEndToSystem };
  Kind kind = Kind::kEndToSystem;
  std::string programPath;  // DOS path of the program handed over to
  int exitStatus = 0;       // for an end to the operating system
};

// A hand-over to the program at dosPath. The caller has closed (and, where it wrote, flushed)
// its files: files close when the objects holding them go, before the hand-over is carried out.
Outcome HandOver(const std::string& dosPath);
// HandOver to ProgramPath("LAUNCHER").
Outcome ReturnToLauncher(Program& p);
// Ends back to the operating system with the colours set to 14 on 0 (yellow on black).
Outcome EndToSystem(Program& p, int exitStatus);

// Carries an outcome out on the host and gives the process's exit status. A hand-over that
// cannot be done is reported on the screen by name and path; after a key it gives status 1.
int CarryOut(Host& host, const Outcome& outcome);

}  // namespace vrd
