/*
 * Queues a key script on a scripted host, runs the chosen program through a wrapper that copies
 * the screen at each key request, and keeps the outcome, or none when the keys ran out. The snap
 * actions sit in the host's queue between the keys and fill a map shared with the run. The whole
 * run takes place in the constructor, so the other methods only look at its results.
 */
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>

#include "host/forwarding_host.h"
#include "inventory/stocker.h"
#include "labels/rxcopy.h"
#include "setup/settings.h"
#include "tools/standins/standins.h"
#include "usagelog/displog.h"

namespace vrd::testing {

namespace {

// Far beyond any run of the tests' small files, even under the sanitizers on a busy machine.
constexpr auto kHangBound = std::chrono::seconds(120);

// The scripted host with every screen a key is asked on kept, and its printer from the source
// when one is given.
class AskedScreens final : public ForwardingHost {
 public:
  // The screen list and the printer source are held by reference, so both must outlive this
  // wrapper; in ProgramRun they are a member and a constructor argument.
  AskedScreens(ScriptedHost& host, std::vector<Screen>& asked, const PrinterSource& printer)
      : ForwardingHost(host), asked_(asked), printer_(printer) {}
  Key ReadKey() override {
    // The copy comes before the read, since the read throws once the script is used up and the
    // screen the program waits on would then be missing from the list.
    asked_.push_back(target().screen());
    return ForwardingHost::ReadKey();
  }
  std::unique_ptr<PrinterPort> OpenPrinter() override { return printer_ ? printer_() : ForwardingHost::OpenPrinter(); }

 private:
  std::vector<Screen>& asked_;
  const PrinterSource& printer_;
};

Outcome RunOne(ProgramToRun program, Host& host) {
  switch (program) {
    case ProgramToRun::kSettings: return RunSettings(host);
    case ProgramToRun::kStocker: return RunStocker(host);
    case ProgramToRun::kRxCopy: return RunRxCopy(host);
    case ProgramToRun::kDispLog: return RunDispLog(host);
    case ProgramToRun::kLauncher: return RunLauncherStandIn(host);
    case ProgramToRun::kDataInit: return RunDataInitStandIn(host);
    case ProgramToRun::kTagDesk: return RunTagDeskStandIn(host);
  }
  // Reached only by a value outside the enum, as each enumerator returns above.
  throw std::logic_error("no such program");
}

// Types the script, each {Snap:NAME} becoming an action that keeps the screen of that moment.
void TypeWithSnaps(ScriptedHost& host, const std::string& script,
                   const std::shared_ptr<std::map<std::string, Screen>>& snaps) {
  static const std::string kMark = "{Snap:";
  size_t at = 0;
  for (;;) {
    const size_t mark = script.find(kMark, at);
    // The script A{Snap:x}B queues the key A, then the action for x, then the key B.
    host.Type(script.substr(at, mark == std::string::npos ? std::string::npos : mark - at));
    if (mark == std::string::npos) return;
    const size_t close = script.find('}', mark);
    if (close == std::string::npos) throw std::invalid_argument("key script: unclosed {Snap: in " + script);
    const std::string name = script.substr(mark + kMark.size(), close - mark - kMark.size());
    // The action holds its own share of the map, so the map lives as long as the host keeps the
    // action, even after the ProgramRun is gone. A name used twice keeps the later screen.
    host.Then([&host, snaps, name] { snaps->insert_or_assign(name, host.screen()); });
    at = close + 1;
  }
}

}  // namespace

const char* NameOf(ProgramToRun program) {
  switch (program) {
    case ProgramToRun::kSettings: return "SETTINGS";
    case ProgramToRun::kStocker: return "STOCKER";
    case ProgramToRun::kRxCopy: return "RXCOPY";
    case ProgramToRun::kDispLog: return "DISPLOG";
    case ProgramToRun::kLauncher: return "LAUNCHER";
    case ProgramToRun::kDataInit: return "DATAINIT";
    case ProgramToRun::kTagDesk: return "TAGDESK";
  }
  return "?";
}

ProgramRun::ProgramRun(ProgramToRun program, ScriptedHost& host, const std::string& keys, Watchdog watchdog,
                       PrinterSource printer)
    : snaps_(std::make_shared<std::map<std::string, Screen>>()) {
  TypeWithSnaps(host, keys, snaps_);
  auto run = [&] {
    AskedScreens recording(host, asked_, printer);
    try {
      // When ScriptExhausted leaves the program this assignment never happens, and the empty
      // outcome_ is what ranOut() reports.
      outcome_ = RunOne(program, recording);
    } catch (const ScriptExhausted&) {
    }
    last_ = host.screen();
  };
  if (watchdog == Watchdog::kOff) {
    run();
    return;
  }
  auto running = std::async(std::launch::async, run);
  if (running.wait_for(kHangBound) == std::future_status::timeout) {
    std::fprintf(stderr, "%s neither ended nor asked for a key: hung. The screen:\n%s\n", NameOf(program),
                 host.screen().Dump().c_str());
    // Leaving by return or exception would destroy the future from std::async, which waits for its
    // thread, so a hung program would hang the tests as well. _Exit ends the process without
    // running destructors.
    std::_Exit(3);
  }
  running.get();  // any other exception reaches the test as a failure
}

bool ProgramRun::HandedOverTo(const std::string& dosPath) const {
  return outcome_ && outcome_->kind == Outcome::Kind::kHandOver && outcome_->programPath == dosPath;
}

const Screen& ProgramRun::Snap(const std::string& name) const {
  const auto it = snaps_->find(name);
  if (it != snaps_->end()) return it->second;
  ADD_FAILURE() << "the program never asked for a key at {Snap:" << name << "}; the last screen:\n" << last_.Dump();
  // Static, because the caller gets a reference that must stay valid after the return.
  static const Screen kBlank;
  return kBlank;
}

Outcome RunToEnd(ProgramToRun program, ScriptedHost& host, const std::string& keys) {
  const ProgramRun run(program, host, keys);
  if (run.outcome()) return *run.outcome();
  ADD_FAILURE() << NameOf(program) << ": the keys ran out; the screen:\n" << run.last().Dump();
  return Outcome{Outcome::Kind::kEndToSystem, "", -1};
}

std::string ProgramRun::Seen() const {
  std::string seen;
  for (const Screen& s : asked_) seen += s.Dump() + "\n";
  return seen + last_.Dump();
}

}  // namespace vrd::testing
