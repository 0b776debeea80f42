// Host paths for tests: the files and folders of the layer beneath (the real ones, or the fault
// shim over them), with a clock that is set, waits that take no time, and terminals that are
// named, so that what a tool stamps, how long it waits and whether it draws a progress line are
// all told exactly.
#pragma once

#include <cstdint>
#include <set>

#include "host/forwarding_host_paths.h"

namespace vrd {

class ScriptedHostPaths final : public ForwardingHostPaths {
 public:
  explicit ScriptedHostPaths(HostPaths& target) : ForwardingHostPaths(target) {}

  // The time Now gives (22 December 2026, 10:15:00 at UTC+01:00 until set).
  void SetNow(const LocalTime& now) { now_ = now; }
  // The descriptor is a terminal from now on (none is until then).
  void SetTerminal(int fd) { terminals_.insert(fd); }
  // The waits asked for, and their milliseconds in all.
  int sleeps() const { return sleeps_; }
  int64_t sleptMilliseconds() const { return slept_; }

  LocalTime Now() override { return now_; }
  // Goes forward by the waits alone.
  int64_t SteadyMilliseconds() override { return slept_; }
  void Sleep(int milliseconds) override {
    ++sleeps_;
    slept_ += milliseconds;
  }
  bool IsTerminal(int fd) override { return terminals_.count(fd) != 0; }

 private:
  LocalTime now_{{2026, 12, 22}, 10, 15, 0, 60};
  std::set<int> terminals_;
  int sleeps_ = 0;
  int64_t slept_ = 0;
};

}  // namespace vrd
