// A host that hands every call to another one. A host that changes one thing (keeps each screen
// a key was asked on, prints to a real target) derives from this, overrides that one thing and
// takes the rest as the host beneath has it. Every method of Host is forwarded here, those
// with a default too, so that a method added to Host is added here and nowhere else.
#pragma once

#include "host/host.h"

namespace vrd {

class ForwardingHost : public Host {
 public:
  explicit ForwardingHost(Host& target) : target_(target) {}
  ForwardingHost(const ForwardingHost&) = delete;
  ForwardingHost& operator=(const ForwardingHost&) = delete;

  Host& target() const { return target_; }

  Screen& screen() override { return target_.screen(); }
  Key ReadKey() override { return target_.ReadKey(); }
  void PresentSoon() override { target_.PresentSoon(); }
  void PresentNow() override { target_.PresentNow(); }
  void DiscardTypedKeys() override { target_.DiscardTypedKeys(); }
  FileSystem& files() override { return target_.files(); }
  HostPaths& paths() override { return target_.paths(); }
  std::unique_ptr<PrinterPort> OpenPrinter() override { return target_.OpenPrinter(); }
  Status Exec(const std::string& dosProgramPath) override { return target_.Exec(dosProgramPath); }
  CalendarDate Today() override { return target_.Today(); }
  LocalTime Now() override { return target_.Now(); }
  SessionFacts Session() override { return target_.Session(); }
  std::string Environment(const std::string& name) override { return target_.Environment(name); }
  void SystemLog(const std::string& line) override { target_.SystemLog(line); }
  Threads& threads() override { return target_.threads(); }
  void Pause(int milliseconds) override { target_.Pause(milliseconds); }

 private:
  Host& target_;
};

}  // namespace vrd
