// vrd-lpt's output on the fault shim: a create, write, sync or rename of the output that fails
// is told with its reason, the old output file is left as it was, and nothing half written is
// left beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host/fault_shim.h"
#include "printout/lpt_run.h"
#include "tests/support/temporary_folder.h"

namespace vrd::testing {
namespace {

namespace fs = std::filesystem;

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
    const Status::Code code = c.op == FileOp::kOpen || c.op == FileOp::kWrite ? Status::Code::kNoSpace
                                                                                : Status::Code::kIoError;
    faults.Add({c.op, c.named, 0, -1, code});
    FaultyHostPaths paths(real, faults);
    ::testing::internal::CaptureStderr();
    const int status = lpt::RunLpt({"text", "-o", out, in}, paths);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << c.named;
    EXPECT_EQ(faults.hits(), 1) << c.named;
    EXPECT_NE(err.find("vrd-lpt: cannot write " + out + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(FileBytes(out), "old output") << c.named;
    EXPECT_FALSE(fs::exists(out + ".part")) << c.named;
  }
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
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(out + ".part"));
}

}  // namespace
}  // namespace vrd::testing
