// The progress line on the machine it is given: drawn only on a terminal and only once the run
// has lasted a second, its waits spent on that machine.
#include "common/progress_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/scripted_host_paths.h"

namespace vrd {
namespace {

TEST(ProgressLineTest, DrawnOnATerminalAfterASecondAndWaitsOnTheMachine) {
  PosixHostPaths real;
  ScriptedHostPaths machine(real);
  ProgressLine::Enable("vrd-test", machine);
  ProgressLine::File("DRUGS.DAT");
  testing::internal::CaptureStderr();
  ProgressLine::Step(1, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no terminal, no line";

  machine.SetTerminal(STDERR_FILENO);
  ProgressLine::Enable("vrd-test", machine);
  testing::internal::CaptureStderr();
  ProgressLine::Step(1, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a quick run shows nothing";
  ProgressLine::Pause(1200);
  EXPECT_EQ(machine.sleeps(), 1);
  testing::internal::CaptureStderr();
  ProgressLine::Step(1, 2);
  ProgressLine::End();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\rvrd-test: DRUGS.DAT  50%   \r" + std::string(70, ' ') + "\r");
  ProgressLine::Enable("vrd-test", real);  // the machine above goes out of scope
}

}  // namespace
}  // namespace vrd
