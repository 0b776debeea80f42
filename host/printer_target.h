// The printer "LPT1:" on the host, as $VRD_LPT1 names it:
//   unset or empty   the file LPT1.PRN in the current directory (appended to, created if absent)
//   /path/name       that file, appended to and created if absent; a character device such
//                    as /dev/usb/lp0 is opened for writing only, and nothing under /dev/ is
//                    ever created
//   |COMMAND         COMMAND run through /bin/sh with the bytes on its standard input, one run
//                    of the command per print run (|lp -d LABELS -o raw)
// The target is opened on the first Send. A target that cannot be opened or written refuses
// the bytes with a message naming it, and the next Send opens it afresh.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "host/printer.h"

namespace vrd {

class PrinterTarget final : public PrinterPort {
 public:
  explicit PrinterTarget(std::string target);
  // The target named by VRD_LPT1.
  static std::unique_ptr<PrinterTarget> FromEnvironment();
  // Finishes the output (a running command is closed and waited for).
  ~PrinterTarget() override;
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  Status Send(const void* data, size_t n) override;
  // Closes the target. A command is sent end of input and waited for; one that ends with a
  // non-zero status, or by a signal, is reported as a refusal. Ok when nothing was opened.
  Status Finish() override;

  // How the target is named in messages ("/home/rx/LPT1.PRN", "print command `lp -d LABELS`").
  const std::string& description() const { return description_; }

 private:
  enum class Kind { kFile, kCommand };

  Status Open();
  Status OpenFile();
  Status StartCommand();
  Status WriteAll(const char* p, size_t n);
  // Closes the pipe and waits for the command; the status tells how it ended.
  Status EndCommand();
  std::string CommandOutputTail();

  const Kind kind_;
  const std::string where_;  // the host path, or the command text
  const std::string description_;
  int fd_ = -1;
  bool isDevice_ = false;
  pid_t child_ = -1;
  int outputFd_ = -1;  // the command's standard output and error, for messages
};

}  // namespace vrd
