// The printer "LPT1:" on the host, as $VRD_LPT1 names it:
//   unset or empty   the file LPT1.PRN in the current directory (appended to, created if absent)
//   /path/name       that file, appended to and created if absent; a character device such
//                    as /dev/usb/lp0 is opened for writing only, and nothing under /dev/ is
//                    ever created
//   |COMMAND         COMMAND run through /bin/sh with the bytes on its standard input, one run
//                    of the command per print run (|lp -d LABELS -o raw)
// The target is opened on the first Send. A target that cannot be opened or written refuses
// the bytes with a message naming it, and the next Send opens it afresh.
// A device and a command are written without blocking: a wait for the printer is told to the
// wait watcher, and one of the time limit ($VRD_LPT1_TIMEOUT seconds, 60 when unset) fails the
// call. A command is given the same time to take what is left in the pipe at the end and to
// end; one that outlives the limit is stopped (its whole process group).
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "host/printer.h"

namespace vrd {

class PrinterTarget final : public PrinterPort {
 public:
  explicit PrinterTarget(std::string target, int timeoutSeconds = kDefaultPrinterTimeoutSeconds);
  // The target named by VRD_LPT1, with the time limit of VRD_LPT1_TIMEOUT (a whole number of
  // seconds from 1 to 86400; anything else is the default).
  static std::unique_ptr<PrinterTarget> FromEnvironment();
  // Finishes the output (a running command is closed and waited for).
  ~PrinterTarget() override;
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  Status Send(const void* data, size_t n) override;
  // Closes the target. A command is sent end of input and waited for; one that ends with a
  // non-zero status, or by a signal, is reported as a refusal. Ok when nothing was opened.
  Status Finish() override;
  void WatchWaits(PrinterWaitWatcher watcher) override { watcher_ = std::move(watcher); }

  // How the target is named in messages ("/home/rx/LPT1.PRN", "print command `lp -d LABELS`").
  const std::string& description() const { return description_; }
  int timeoutSeconds() const { return timeoutSeconds_; }

 private:
  enum class Kind { kFile, kCommand };
  class StallWatch;

  Status Open();
  Status OpenFile();
  Status StartCommand();
  Status WriteAll(const char* p, size_t n);
  // Lets the command take what is left in the pipe, closes it and waits for the command to
  // end, each within the time limit; the status tells how it ended.
  Status EndCommand();
  // Ends a command that has outlived the time limit, and lets go of it.
  void StopCommand();
  bool Reaped(int* status);
  Status NothingTaken() const;
  std::string CommandOutputTail();

  const Kind kind_;
  const std::string where_;  // the host path, or the command text
  const std::string description_;
  const int timeoutSeconds_;
  PrinterWaitWatcher watcher_;
  int fd_ = -1;
  bool isDevice_ = false;
  bool created_ = false;  // this print made the file: its folder is put on disk at the end
  pid_t child_ = -1;
  int outputFd_ = -1;      // the command's standard output and error, for messages
  bool timedOut_ = false;  // the last write failed on the time limit
};

}  // namespace vrd
