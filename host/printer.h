// The printer "LPT1:" as a byte stream that can refuse, and that says when it keeps the
// program waiting.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "host/status.h"

namespace vrd {

// How long the printer has kept a Send or Finish waiting for it to take the next bytes.
struct PrinterWait {
  bool over = false;     // the wait has ended: the printer took bytes again, or the call failed
  int waitedMs = 0;      // since the printer last took a byte
  int limitSeconds = 0;  // the wait after which the call fails
};
using PrinterWaitWatcher = std::function<void(const PrinterWait&)>;

// The time limit when VRD_LPT1_TIMEOUT does not set one.
inline constexpr int kDefaultPrinterTimeoutSeconds = 60;
// How long a wait goes untold: a printer that is merely busy is not worth a line on the screen.
inline constexpr int kPrinterWaitNoticeMs = 500;

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Sends n bytes. Fails with kRefused (and a message naming the target) when the target cannot
  // be opened or does not take the bytes; the bytes may then be partly sent. A refused port can
  // be tried again: it reopens its target on the next Send.
  virtual Status Send(const void* data, size_t n) = 0;
  // Finishes the output (a spooler command is closed and waited for); reports a spooler that
  // failed. Called once at the end of a print run.
  virtual Status Finish() = 0;
  // While a Send or Finish waits for the printer, the watcher hears every half second or so
  // (from the first half second on) how long it has waited, and once more when the wait is
  // over. A port whose printer takes nothing for its time limit fails the call with a refusal
  // that says so. Ports that never wait need not keep the watcher.
  virtual void WatchWaits(PrinterWaitWatcher watcher) { (void)watcher; }
};

}  // namespace vrd
