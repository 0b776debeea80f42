// The machine as the suite's programs see it: the screen grid and keyboard, files by DOS
// path, the printer, starting another program, the date, and helper threads. One interface, two
// implementations: the terminal host (ncursesw, POSIX files, exec) and the scripted host for
// tests. Code above this never knows which it has.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "host/clock.h"
#include "host/files.h"
#include "host/host_paths.h"
#include "host/keys.h"
#include "host/printer.h"
#include "host/screen.h"
#include "host/status.h"
#include "host/threads.h"

namespace vrd {

// Who runs this program, where: the login name of the real user, the terminal ("" when there
// is none), the machine's name and this process's number.
struct SessionFacts {
  std::string user;
  std::string terminal;
  std::string hostName;
  long processId = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual Screen& screen() = 0;
  // Shows the grid and blocks until a key arrives (no processor time is used while waiting).
  virtual Key ReadKey() = 0;
  // Shows the grid now if it has changed and it was last shown more than about 1/20 s ago;
  // for long runs that update the screen without waiting for keys.
  virtual void PresentSoon() = 0;
  // Shows the grid now if it has changed: before a step that keeps the program from the
  // keyboard for a while (printing), so that what was just typed is on the screen.
  virtual void PresentNow() { PresentSoon(); }
  // Throws away the keys typed and not yet read. Keys typed while the program printed belong
  // to no question of its own, and must not answer the next one.
  virtual void DiscardTypedKeys() {}

  virtual FileSystem& files() = 0;
  // The host's own paths: what a DOS path resolves to, when a whole file or set is replaced.
  virtual HostPaths& paths() = 0;

  // Opens the printer target. Opening itself never fails: a target that cannot be reached
  // refuses the first Send.
  virtual std::unique_ptr<PrinterPort> OpenPrinter() = 0;

  // Replaces this program with the program at dosProgramPath (no extension). Returns only when
  // that cannot be done, with a status whose message names the program and the host path.
  virtual Status Exec(const std::string& dosProgramPath) = 0;

  virtual CalendarDate Today() = 0;
  // The local time now, with its offset from UTC.
  virtual LocalTime Now() = 0;
  // Who and where: asked once or a few times a run, never fails (an unknown fact is given as
  // well as the system can tell it: the user's number for a user without a name).
  virtual SessionFacts Session() = 0;
  // The value of an environment variable, "" when it is not set.
  virtual std::string Environment(const std::string& name) = 0;
  // Hands one line to the system log (information, the suite's name as tag). Never fails: a
  // system log that is not there loses the line, as syslog does.
  virtual void SystemLog(const std::string& line) = 0;

  // Helper threads for a pass over a large file, and the processors they may run on.
  virtual Threads& threads() { return MachineThreads(); }

  // Waits about this long, the grid shown first: the pause between two tries at a lock that
  // another terminal holds for a moment.
  virtual void Pause(int milliseconds) {
    PresentSoon();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

}  // namespace vrd
