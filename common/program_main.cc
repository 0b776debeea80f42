/*
 * Answers the command line before touching the terminal; only when no answer ends the process
 * there is the host created, the program run and its outcome carried out as the exit status.
 */
#include "common/program_main.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "host/terminal_host.h"

namespace vrd {

int RunOnTerminal(const ProgramFacts& facts, int argc, const char* const* argv, ProgramRun run) {
  if (std::optional<int> answered = AnswerCommandLine(facts, argc, argv, std::cout, std::cerr)) return *answered;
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
