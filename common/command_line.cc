/*
 * Answers --help and --version and refuses bad arguments for programs and tools alike. The entry
 * points that take a whole command line return nothing when the caller should carry on, or the
 * exit status to end with: 0 for an answer written, 1 for one that could not be written, 2 for a
 * refusal.
 */
#include "common/command_line.h"

#include <algorithm>
#include <string>

#include "common/version.h"

namespace vrd {
namespace {

constexpr std::size_t kHelpWidth = 78;

// Words of `text` in lines of at most kHelpWidth columns.
void PrintWrapped(std::string_view text, std::ostream& out) {
  std::size_t column = 0;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    // The added 1 is the blank before the word: at column 70 a word of 7 fits exactly in 78, while
    // one of 8 starts a new line. A word longer than the width is not cut but overruns a line of
    // its own.
    if (column > 0 && column + 1 + word.size() > kHelpWidth) {
      out << '\n';
      column = 0;
    }
    if (column > 0) {
      out << ' ';
      ++column;
    }
    out << word;
    column += word.size();
  }
  out << '\n';
}

}  // namespace

void PrintVersion(std::string_view name, std::ostream& out) {
  out << name << " (VRD pharmacy suite) " << kSuiteVersion << '\n';
}

void PrintHelp(const ProgramFacts& facts, std::ostream& out) {
  out << "Usage: " << facts.name;
  if (!facts.arguments.empty()) out << ' ' << facts.arguments;
  out << "\n       " << facts.name << " --help | --version\n\n";
  PrintWrapped(facts.description, out);
  if (!facts.settings.empty()) {
    // The widest name sets the column of the meanings, two blanks beyond it: with names of 4 and 8
    // characters, the shorter is followed by 6 blanks and the longer by 2.
    std::size_t width = 0;
    for (const HostSetting& s : facts.settings) width = std::max(width, s.name.size());
    out << "\nHost settings (environment):\n";
    for (const HostSetting& s : facts.settings)
      out << "  " << s.name << std::string(width - s.name.size() + 2, ' ') << s.meaning << '\n';
  }
  out << "\nOptions:\n"
         "  --help     show this help and end\n"
         "  --version  show the version and end\n";
  out << "\nThe manual: " << facts.manual << "; the whole suite: vrd(7).\n";
}

std::optional<int> AnswerStandardOption(const ProgramFacts& facts, std::string_view arg, std::ostream& out) {
  if (arg == "--help") {
    PrintHelp(facts, out);
  } else if (arg == "--version") {
    PrintVersion(facts.name, out);
  } else {
    return std::nullopt;
  }
  // Flushed before the stream is tested, because a full disk or closed pipe may show only when
  // buffered text is really written.
  out.flush();
  return out ? 0 : 1;  // a help that could not be written is not a success
}

int RefuseArgument(const ProgramFacts& facts, std::string_view arg, std::ostream& err) {
  err << facts.name << ": unknown argument '" << arg << "'; see '" << facts.name << " --help'\n";
  return 2;
}

std::optional<int> AnswerCommandLine(const ProgramFacts& facts, int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  const bool standard = first == "--help" || first == "--version";
  if (standard && argc == 2) return AnswerStandardOption(facts, first, out);
  // A standard option followed by more is refused for what follows it: "--help x" names x. argv[2]
  // exists here, since argc is neither below 2 nor equal to 2.
  return RefuseArgument(facts, standard ? argv[2] : first, err);
}

std::optional<int> AnswerToolHelp(const ProgramFacts& facts, std::string_view options,
                                  const std::vector<std::string>& args, std::ostream& out) {
  if (args.size() != 1 || (args[0] != "--help" && args[0] != "--version")) return std::nullopt;
  const std::optional<int> answered = AnswerStandardOption(facts, args[0], out);
  if (args[0] == "--help") out << options << std::flush;
  // The options text went out after the first status was worked out, so the stream is tested again
  // and a late failure turns 0 into 1.
  return out ? answered : std::optional<int>(1);
}

std::optional<int> AnswerToolCommandLine(const ProgramFacts& facts, int argc, const char* const* argv, int least,
                                         int most, std::ostream& out, std::ostream& err) {
  if (argc == 2) {
    if (std::optional<int> answered = AnswerStandardOption(facts, argv[1], out)) return answered;
  }
  // With more than one argument even --help lands here and is itself the one refused. A lone "-"
  // is refused too, while an empty argument passes and counts as an operand.
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') return RefuseArgument(facts, argv[i], err);
  }
  const int operands = argc - 1;
  if (operands < least || operands > most) {
    err << facts.name << ": expected " << facts.arguments << "; see '" << facts.name << " --help'\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace vrd
