// The printer "LPT1:" as a byte stream that can refuse.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/status.h"

namespace vrd {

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
};

}  // namespace vrd
