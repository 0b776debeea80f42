// A printer port that hands every call to another one: the base of a port that changes one
// thing (a refusal at some send) and takes the rest as the port beneath has it. Every method is
// forwarded, so that a method added to PrinterPort is added here and nowhere else.
#pragma once

#include <memory>

#include "host/printer.h"

namespace vrd {

// Owns the port it forwards to.
class ForwardingPrinterPort : public PrinterPort {
 public:
  explicit ForwardingPrinterPort(std::unique_ptr<PrinterPort> target) : target_(std::move(target)) {}
  ForwardingPrinterPort(const ForwardingPrinterPort&) = delete;
  ForwardingPrinterPort& operator=(const ForwardingPrinterPort&) = delete;

  Status Send(const void* data, size_t n) override { return target_->Send(data, n); }
  Status Finish() override { return target_->Finish(); }
  void WatchWaits(PrinterWaitWatcher watcher) override { target_->WatchWaits(std::move(watcher)); }

 private:
  std::unique_ptr<PrinterPort> target_;
};

}  // namespace vrd
