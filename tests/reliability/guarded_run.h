// A whole program run on the scripted host under the harness's watchdog. A program that asks
// for a key after the script has run out is waiting, not hung: the run stops there with the
// screen as it was. A program that neither ends nor asks for a key within a generous bound is
// hung, and the test binary stops with a message.
#pragma once

#include <optional>
#include <string>

#include "common/hand_over.h"
#include "host/scripted_host.h"
#include "tests/support/program_run.h"

namespace vrd::testing {

struct GuardedRun {
  std::optional<Outcome> outcome;  // set when the program ended; empty when it waits for a key
  std::string screen;              // the grid when it ended or began to wait
  std::string seen;                // every grid a key was asked for on, and the last one
};

GuardedRun RunGuarded(ProgramToRun program, ScriptedHost& host);

// Keys that take each program down its main road: STOCKER counts AMOXICILLIN and saves,
// RXCOPY reprints 12345, DISPLOG logs AMOXICILLIN over its default dates, SETTINGS saves the
// parameters as they stand. A stand-in has no main road: none.
std::string MainRoadKeys(ProgramToRun program);

}  // namespace vrd::testing
