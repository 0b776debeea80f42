#include "common/program_main.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "host/terminal_host.h"

namespace vrd {
namespace {

// Text for one of the standard streams; false when it could not be written whole.
bool Written(const std::string& text, std::FILE* stream) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

// The answer to a command line, when there is one. The C++ standard streams are left out: a
// program that includes them sets them up at every start, with or without arguments, and that
// is a good part of a start that only draws a screen.
std::optional<int> AnswerArguments(const ProgramFacts& facts, int argc, const char* const* argv) {
  if (argc < 2) return std::nullopt;
  std::ostringstream out;
  std::ostringstream err;
  std::optional<int> answered = AnswerCommandLine(facts, argc, argv, out, err);
  if (!answered) return std::nullopt;
  const bool outWritten = Written(out.str(), stdout);
  Written(err.str(), stderr);
  // A help that could not be written is not a success.
  return outWritten ? answered : std::optional<int>(1);
}

}  // namespace

int RunOnTerminal(const ProgramFacts& facts, int argc, const char* const* argv, ProgramRun run) {
  if (std::optional<int> answered = AnswerArguments(facts, argc, argv)) return *answered;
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
