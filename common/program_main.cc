#include "common/program_main.h"

#include <cstdio>
#include <memory>

#include "host/terminal_host.h"

namespace vrd {

int RunOnTerminal(ProgramRun run) {
  std::unique_ptr<TerminalHost> host;
  Status s = TerminalHost::Create(&host);
  if (!s.ok()) {
    std::fprintf(stderr, "%s\n", s.message().c_str());
    return 1;
  }
  const Outcome outcome = run(*host);
  return CarryOut(*host, outcome);
}

}  // namespace vrd
