/*
 * Checks how the command line is answered before a program does its work: no status lets it run, 0
 * follows an answered option and 2 a refused argument. The helpers Program and Tool put the name
 * in front of the arguments, call the function under test with string streams and return the
 * status with both texts. The tests then compare these without starting a process.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/version.h"

namespace vrd {
namespace {

const ProgramFacts kFacts{
    .name = "TOOL",
    .arguments = "FILE [COUNT]",
    .description =
        "Does one thing to FILE. This sentence is long enough that the paragraph has to be wrapped "
        "onto a second line of the help.",
    .settings = {kDriveFolders, kPrinterTarget},
    .manual = "TOOL(1)",
};

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

Answer Program(std::vector<const char*> args) {
  args.insert(args.begin(), "TOOL");
  std::ostringstream out, err;
  const std::optional<int> status = AnswerCommandLine(kFacts, int(args.size()), args.data(), out, err);
  return {status, out.str(), err.str()};
}

// The 1 and 2 bound the number of operands: one or two let the tool run, none or three give status
// 2.
Answer Tool(std::vector<const char*> args) {
  args.insert(args.begin(), "TOOL");
  std::ostringstream out, err;
  const std::optional<int> status = AnswerToolCommandLine(kFacts, int(args.size()), args.data(), 1, 2, out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLine, ProgramWithoutArgumentsRuns) {
  const Answer a = Program({});
  // This asks whether the optional holds a value, so a status of 0 would fail here too.
  EXPECT_FALSE(a.status);
  EXPECT_EQ(a.out + a.err, "");
}

TEST(CommandLine, VersionIsTheProjectVersion) {
  const Answer a = Program({"--version"});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, "TOOL (VRD pharmacy suite) " + std::string(kSuiteVersion) + "\n");
  EXPECT_EQ(a.err, "");
}

TEST(CommandLine, HelpNamesUsageSettingsAndManualInLinesThatFit) {
  const Answer a = Program({"--help"});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.err, "");
  // rfind from position 0 can match only at the start, so the usage has to be the first line.
  EXPECT_EQ(a.out.rfind("Usage: TOOL FILE [COUNT]\n", 0), 0u) << a.out;
  for (const char* part : {"VRD_DRIVE_A..VRD_DRIVE_Z", "VRD_LPT1", "--version", "TOOL(1)", "vrd(7)", "wrapped"})
    EXPECT_NE(a.out.find(part), std::string::npos) << part;
  std::istringstream lines(a.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

// The name in each case is the argument that gets refused. A valid option followed by another
// argument is refused as a whole: the help or version text must not appear on out.
TEST(CommandLine, AnythingElseIsOneLineAndStatusTwo) {
  const struct {
    std::vector<const char*> args;
    const char* named;
  } cases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"-h"}, "'-h'"},
      {{"file"}, "'file'"},
      {{"--help", "extra"}, "'extra'"},
      {{"--version", "--help"}, "'--help'"},
  };
  for (const auto& c : cases) {
    const Answer a = Program(c.args);
    EXPECT_EQ(a.status, 2) << c.named;
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, std::string("TOOL: unknown argument ") + c.named + "; see 'TOOL --help'\n");
  }
}

TEST(CommandLine, ToolOperandsCountedAndOptionsNeverTakenForNames) {
  EXPECT_FALSE(Tool({"file"}).status);
  EXPECT_FALSE(Tool({"file", "3"}).status);
  EXPECT_EQ(Tool({"--help"}).status, 0);
  const Answer none = Tool({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "TOOL: expected FILE [COUNT]; see 'TOOL --help'\n");
  EXPECT_EQ(Tool({"a", "b", "c"}).status, 2);
  // Two arguments are within the allowed count, so this refusal can come only from the leading
  // dashes.
  const Answer option = Tool({"file", "--force"});
  EXPECT_EQ(option.status, 2);
  EXPECT_EQ(option.err, "TOOL: unknown argument '--force'; see 'TOOL --help'\n");
}

}  // namespace
}  // namespace vrd
