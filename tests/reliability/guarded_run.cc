#include "tests/reliability/guarded_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "host/forwarding_host.h"
#include "inventory/stocker.h"
#include "labels/rxcopy.h"
#include "setup/settings.h"
#include "usagelog/displog.h"

namespace vrd::testing {

namespace {

// Far beyond any run of these small files, even under the sanitizers on a busy machine.
constexpr auto kHangBound = std::chrono::seconds(120);

// The scripted host with every screen a key is asked for on kept, so that a message the user
// acknowledged with a key can still be looked for after the run.
class RecordingHost final : public ForwardingHost {
 public:
  explicit RecordingHost(ScriptedHost& host) : ForwardingHost(host) {}
  Key ReadKey() override {
    seen += target().screen().Dump() + "\n";
    return ForwardingHost::ReadKey();
  }
  std::string seen;
};

Outcome RunProgram(Suite program, Host& host) {
  switch (program) {
    case Suite::kSettings: return RunSettings(host);
    case Suite::kStocker: return RunStocker(host);
    case Suite::kRxCopy: return RunRxCopy(host);
    case Suite::kDispLog: return RunDispLog(host);
  }
  return Outcome{};
}

}  // namespace

const char* NameOf(Suite program) {
  switch (program) {
    case Suite::kSettings: return "SETTINGS";
    case Suite::kStocker: return "STOCKER";
    case Suite::kRxCopy: return "RXCOPY";
    case Suite::kDispLog: return "DISPLOG";
  }
  return "?";
}

GuardedRun RunGuarded(Suite program, ScriptedHost& host) {
  RecordingHost recording(host);
  auto run = std::async(std::launch::async, [&]() -> GuardedRun {
    std::optional<Outcome> outcome;
    try {
      outcome = RunProgram(program, recording);
    } catch (const ScriptExhausted&) {
    }
    const std::string last = host.screen().Dump();
    return GuardedRun{outcome, last, recording.seen + last};
  });
  if (run.wait_for(kHangBound) == std::future_status::timeout) {
    std::fprintf(stderr, "%s neither ended nor asked for a key: hung. The screen:\n%s\n", NameOf(program),
                 host.screen().Dump().c_str());
    std::_Exit(3);
  }
  return run.get();  // any other exception reaches the test as a failure
}

std::string MainRoadKeys(Suite program) {
  std::string enters;
  switch (program) {
    case Suite::kSettings:
      for (int i = 0; i < 15; ++i) enters += "{Enter}";
      return enters + "Y{Enter}";
    case Suite::kStocker: return "AM{Enter}1{Enter}1" "50{Enter}{Enter}{Esc}";
    case Suite::kRxCopy: return "12345{Enter}Y{Enter}";
    case Suite::kDispLog: return "AM{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}    ";
  }
  return "";
}

}  // namespace vrd::testing
