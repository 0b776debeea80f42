// A whole program of the suite (or a stand-in) run on the scripted host: the keys of a script
// in; out the outcome, every screen a key was asked on, and the screens the script names.
//
// The script is ParseKeyScript's, with one more token: {Snap:NAME} keeps, under NAME, the screen
// the program shows when it asks for the key after that point. So one run can be looked at at
// every step of its dialogue, where a key has long since passed the screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/hand_over.h"
#include "host/scripted_host.h"
#include "host/screen.h"

namespace vrd::testing {

// Which program of the suite, or which stand-in, a run starts.
enum class ProgramToRun { kSettings, kStocker, kRxCopy, kDispLog, kLauncher, kDataInit, kTagDesk };
const char* NameOf(ProgramToRun program);

// Under the watchdog, a program that neither ends nor asks for a key within a generous bound
// is hung: the test binary stops with a message, since a thread that never returns cannot be
// joined. A program that asks for a key after the script has run out is waiting, not hung.
enum class Watchdog { kOff, kOn };

// Where a run's printer comes from when it is not the scripted host's captured one: a real
// printer target, for the tests of print commands.
using PrinterSource = std::function<std::unique_ptr<PrinterPort>()>;

class ProgramRun final {
 public:
  // Types the keys and runs the program until it ends or asks for a key past the script.
  ProgramRun(ProgramToRun program, ScriptedHost& host, const std::string& keys, Watchdog watchdog = Watchdog::kOff,
             PrinterSource printer = nullptr);

  // The outcome when the program ended; empty when the keys ran out while it waited for one.
  const std::optional<Outcome>& outcome() const { return outcome_; }
  bool ranOut() const { return !outcome_; }
  // True when the program ended by handing over to this DOS path.
  bool HandedOverTo(const std::string& dosPath) const;
  bool BackAtLauncher() const { return HandedOverTo("C:\\VRD\\LAUNCHER"); }

  // The screen kept at {Snap:NAME}; a failure of the test (and a blank screen) when the
  // program never asked for a key there.
  const Screen& Snap(const std::string& name) const;
  // Every screen a key was asked on, in order, the last one included when the keys ran out.
  const std::vector<Screen>& asked() const { return asked_; }
  // The screen when the program ended or began to wait.
  const Screen& last() const { return last_; }
  // The dumps of every asked screen and of the last one: where a message the user acknowledged
  // with a key can still be looked for.
  std::string Seen() const;

 private:
  std::optional<Outcome> outcome_;
  std::vector<Screen> asked_;
  std::shared_ptr<std::map<std::string, Screen>> snaps_;  // shared with the script's actions
  Screen last_;
};

// A run that must end: its outcome, or a failure of the test (and an end to the system with
// status -1) when the keys ran out. Keys typed on the host beforehand come first.
Outcome RunToEnd(ProgramToRun program, ScriptedHost& host, const std::string& keys = "");

}  // namespace vrd::testing
