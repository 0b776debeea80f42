// vrd-lpt's output on the fault shim: a create, write, sync or rename of the output that fails
// is told with its reason, the old output file is left as it was, and nothing half written is
// left beside it; two runs writing one output at once each write under a name of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host/fault_shim.h"
#include "printout/lpt_run.h"
#include "printout/output_file.h"
#include "tests/support/temporary_folder.h"

namespace vrd::testing {
namespace {

namespace fs = std::filesystem;

// Directory iteration comes in no fixed order, so the names are sorted to let a test compare them
// with a literal list. Every entry is taken, whatever its name, so a leftover work file shows up
// as an extra one.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Each case gets a folder, host and fault list of its own, so no fault or leftover file carries
// over into the next step tried.
TEST(LptOutputFaults, AFailingStepTellsWhyAndLeavesTheOldFile) {
  const struct {
    FileOp op;
    const char* named;  // the part of the path the fault is on
    const char* reason;
  } cases[] = {
      {FileOp::kOpen, "out.txt.part", "no space left on device"},
      {FileOp::kWrite, "out.txt.part", "no space left on device"},
      {FileOp::kSync, "out.txt.part", "input/output error"},
      {FileOp::kRename, "out.txt", "input/output error"},
  };
  for (const auto& c : cases) {
    TemporaryFolder dir("lpt-faults");
    const std::string in = (dir.path() / "s.prn").string(), out = (dir.path() / "out.txt").string();
    std::ofstream(in, std::ios::binary) << "NEW LABEL\r\n";
    std::ofstream(out, std::ios::binary) << "old output";
    PosixHostPaths real;
    FaultList faults;
    // The code has to match the reason column: open and write fail with "no space left on device",
    // sync and rename with "input/output error".
    const Status::Code code = c.op == FileOp::kOpen || c.op == FileOp::kWrite ? Status::Code::kNoSpace
                                                                                : Status::Code::kIoError;
    faults.Add({c.op, c.named, 0, -1, code});
    FaultyHostPaths paths(real, faults);
    ::testing::internal::CaptureStderr();
    const int status = lpt::RunLpt({"text", "-o", out, in}, paths);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << c.named;
    // One hit proves that the run reached the step under test and failed there, not somewhere
    // earlier, and that it did not try the step again.
    EXPECT_EQ(faults.hits(), 1) << c.named;
    EXPECT_NE(err.find("vrd-lpt: cannot write " + out + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(FileBytes(out), "old output") << c.named;
    // The list must hold the input and the old output alone, so a work file that a failed run did
    // not remove fails the case by its name.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"out.txt", "s.prn"})) << c.named << ": work left";
  }
}

// Both files are open and written before either is committed, which is the overlap that would mix
// the two texts if they shared one work file.
TEST(LptOutputFaults, TwoRunsOnOneOutputNeverMeetEachOthersWork) {
  TemporaryFolder dir("lpt-faults");
  const std::string out = (dir.path() / "out.txt").string();
  PosixHostPaths paths;
  lpt::OutputFile first(paths, out), second(paths, out);
  ASSERT_TRUE(first.Open().ok());
  ASSERT_TRUE(second.Open().ok());
  ASSERT_TRUE(first.Write("FIRST", 5).ok());
  ASSERT_TRUE(second.Write("SECOND", 6).ok());
  ASSERT_TRUE(first.Commit().ok());
  // The first commit must show its own text whole while the second writer's bytes are still
  // waiting; the second commit then replaces it, so the last to commit wins.
  EXPECT_EQ(FileBytes(out), "FIRST");
  ASSERT_TRUE(second.Commit().ok());
  EXPECT_EQ(FileBytes(out), "SECOND");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out.txt"});
  struct stat st {};
  ASSERT_EQ(stat(out.c_str(), &st), 0);
  // The mask can only be read by setting a new one, so it is set to 0 and put back at once. With a
  // mask of 022 the expected mode is 0666 & ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "the usual mode, not the owner's alone";
}

TEST(LptOutputFaults, AnInputThatCannotBeReadIsTold) {
  TemporaryFolder dir("lpt-faults");
  const std::string in = (dir.path() / "s.prn").string(), out = (dir.path() / "out.txt").string();
  std::ofstream(in, std::ios::binary) << "A\r\n";
  PosixHostPaths real;
  FaultList faults;
  faults.Add({FileOp::kRead, "s.prn", 0, -1, Status::Code::kIoError});
  FaultyHostPaths paths(real, faults);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(lpt::RunLpt({"text", "-o", out, in}, paths), 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot read " + in + ": "), std::string::npos) << err;
  // With the input unreadable, neither an output file nor a work file may appear beside it.
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"s.prn"});
}

}  // namespace
}  // namespace vrd::testing
