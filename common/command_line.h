// The command line every program, stand-in and tool shares: --help and --version answered on
// standard output with status 0, anything else refused with one line on standard error and
// status 2. Tools with options of their own answer --help and --version here and parse the rest
// themselves.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vrd {

// A host setting a program reads, as --help lists it.
struct HostSetting {
  std::string_view name;
  std::string_view meaning;
};

// The settings most programs share.
inline constexpr HostSetting kDriveFolders{"VRD_DRIVE_A..VRD_DRIVE_Z",
                                           "the folder of each DOS drive (C: is VRD_DRIVE_C)"};
inline constexpr HostSetting kPrinterTarget{"VRD_LPT1", "where LPT1: prints: a file, a device or |command"};
inline constexpr HostSetting kPrinterTimeout{"VRD_LPT1_TIMEOUT",
                                             "seconds the printer may take nothing before a print fails (60)"};
inline constexpr HostSetting kTerminalType{"TERM", "the terminal type; it must address the cursor"};
inline constexpr HostSetting kEscapeDelay{"ESCDELAY", "ms to wait after Esc for the rest of a key"};

// What --help says about a program.
struct ProgramFacts {
  std::string_view name;         // as it is started, e.g. "STOCKER"
  std::string_view arguments;    // after the name in the usage line; empty when it takes none
  std::string_view description;  // one paragraph, wrapped here
  std::vector<HostSetting> settings;
  std::string_view manual;  // the manual page, e.g. "STOCKER(1)"
};

// The version of the suite, "NAME (VRD pharmacy suite) X.Y.Z".
void PrintVersion(std::string_view name, std::ostream& out);
void PrintHelp(const ProgramFacts& facts, std::ostream& out);

// When `arg` is --help or --version, prints the answer and returns status 0.
std::optional<int> AnswerStandardOption(const ProgramFacts& facts, std::string_view arg, std::ostream& out);

// A tool with options of its own, given --help or --version alone: the answer (--help goes on
// with `options`, the tool's own list) and the status to end with (1 when the answer could not
// be written); nothing for any other command line.
std::optional<int> AnswerToolHelp(const ProgramFacts& facts, std::string_view options,
                                  const std::vector<std::string>& args, std::ostream& out);

// One line on `err` naming the bad argument and --help; returns status 2.
int RefuseArgument(const ProgramFacts& facts, std::string_view arg, std::ostream& err);

// The whole command line of a program that takes no arguments: nothing when it should run, or
// the status to end with once --help, --version or a refusal has been printed.
std::optional<int> AnswerCommandLine(const ProgramFacts& facts, int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

// The command line of a tool that takes `least` to `most` operands (file names and the like):
// nothing when the operands are fine, or the status to end with once --help, --version or a
// refusal has been printed. An operand starting with '-' is refused, never taken for a name.
std::optional<int> AnswerToolCommandLine(const ProgramFacts& facts, int argc, const char* const* argv, int least,
                                         int most, std::ostream& out, std::ostream& err);

}  // namespace vrd
