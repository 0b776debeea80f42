#include "host/printer_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temporary_folder.h"

namespace vrd {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh folder of its own, as its current directory.
class PrinterTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override { fs::current_path(oldCwd_); }

  static std::string Slurp(const fs::path& p) { return testing::FileBytes(p); }
  static Status Send(PrinterTarget& t, const std::string& bytes) { return t.Send(bytes.data(), bytes.size()); }

  testing::TemporaryFolder folder_{"vrd-printer"};
  const fs::path dir_ = folder_.path();
  fs::path oldCwd_;
};

// Bytes as the printer channel sends them: NUL probe, ESC SI, CR LF and high bytes.
const std::string kBytes("\0\x1b\x0fLABEL\r\n\xdb\xff\x12", 12);

TEST_F(PrinterTargetTest, FileIsAppendedToExactly) {
  { std::ofstream(dir_ / "out.prn", std::ios::binary) << "old"; }
  {
    PrinterTarget t((dir_ / "out.prn").string());
    ASSERT_TRUE(Send(t, kBytes).ok());
    ASSERT_TRUE(Send(t, "x").ok());
    EXPECT_TRUE(t.Finish().ok());
  }
  PrinterTarget again((dir_ / "out.prn").string());
  ASSERT_TRUE(Send(again, "y").ok());
  EXPECT_TRUE(again.Finish().ok());
  EXPECT_EQ(Slurp(dir_ / "out.prn"), "old" + kBytes + "xy");
}

TEST_F(PrinterTargetTest, UnsetMeansLpt1PrnInTheCurrentDirectory) {
  const char* old = std::getenv("VRD_LPT1");
  const std::string saved = old ? old : "";
  unsetenv("VRD_LPT1");
  std::unique_ptr<PrinterTarget> t = PrinterTarget::FromEnvironment();
  EXPECT_FALSE(fs::exists(dir_ / "LPT1.PRN")) << "the target is opened on the first byte only";
  ASSERT_TRUE(Send(*t, kBytes).ok());
  EXPECT_TRUE(t->Finish().ok());
  EXPECT_EQ(Slurp(dir_ / "LPT1.PRN"), kBytes);
  EXPECT_NE(t->description().find("LPT1.PRN"), std::string::npos);
  if (old) setenv("VRD_LPT1", saved.c_str(), 1);
}

TEST_F(PrinterTargetTest, CommandGetsTheBytesOnItsInput) {
  // More than a pipe holds, so that the writes wait for the command and go in pieces.
  std::string big;
  for (int i = 0; i < 300000; ++i) big += char(i % 256);
  PrinterTarget t("|cat > " + (dir_ / "piped").string());
  ASSERT_TRUE(Send(t, kBytes).ok());
  ASSERT_TRUE(Send(t, big).ok());
  EXPECT_TRUE(t.Finish().ok());
  EXPECT_EQ(Slurp(dir_ / "piped"), kBytes + big);
}

TEST_F(PrinterTargetTest, FailingCommandIsARefusal) {
  const struct {
    const char* target;
    const char* said;
  } cases[] = {
      {"|exit 3", "ended with status 3"},
      {"|false", "ended with status 1"},
      {"|echo no such queue >&2; exit 2", "ended with status 2: no such queue"},
      {"|kill -9 $$", "was ended by signal 9"},
  };
  for (const auto& c : cases) {
    PrinterTarget t(c.target);
    Status sent = Send(t, kBytes);
    Status finished = t.Finish();
    const Status& failed = sent.ok() ? finished : sent;
    EXPECT_EQ(failed.code(), Status::Code::kRefused) << c.target;
    EXPECT_NE(failed.message().find(c.said), std::string::npos) << c.target << ": " << failed.message();
    EXPECT_NE(failed.message().find(std::string(c.target + 1)), std::string::npos) << failed.message();
  }
}

// The command's reason is read whole, however long, from its last lines (up to 1 KiB of its
// output), and put on one line for the wrapping that shows it.
TEST_F(PrinterTargetTest, FailingCommandsReasonIsItsLastLinesWhole) {
  const std::string paused =
      "lp: the LABELS queue is paused because the label stock ran out; reload the stock, then release "
      "the queue with cupsenable LABELS-ZEBRA";
  const std::string longWord(1500, 'x');
  std::string accents;
  for (int i = 0; i < 700; ++i) accents += "\xc3\xa9";  // 1,400 bytes of one two-byte letter
  const struct {
    std::string output;
    std::string reason;
  } cases[] = {
      {paused + "\n", paused},
      {"lp: error\n\n  the queue\tis paused \r\n", "lp: error the queue is paused"},
      {longWord + "\nfirst of the last lines\nsecond of them\n", "first of the last lines second of them"},
      {accents + "\n", accents.substr(accents.size() - 1022)},  // from the first whole letter
      {"\n \n", ""},
  };
  for (const auto& c : cases) {
    { std::ofstream(dir_ / "said", std::ios::binary) << c.output; }
    PrinterTarget t("|cat said >&2; exit 1");
    Status sent = Send(t, kBytes);
    Status finished = t.Finish();
    const std::string message = (sent.ok() ? finished : sent).message();
    const std::string head = "ended with status 1";
    const std::string expected = c.reason.empty() ? head : head + ": " + c.reason;
    ASSERT_GE(message.size(), expected.size()) << message;
    EXPECT_EQ(message.substr(message.size() - expected.size()), expected) << c.output.substr(0, 60);
  }
}

// A command that goes away while bytes are still coming: the write meets a closed pipe, which
// must be a refusal (not a SIGPIPE that ends the program), and the next Send runs it anew.
TEST_F(PrinterTargetTest, CommandThatStopsReadingRefusesAndIsRunAgain) {
  const std::string marker = (dir_ / "runs").string();
  PrinterTarget t("|echo run >> " + marker + "; exit 3");
  const std::string big(1 << 20, 'x');
  Status s = Send(t, big);
  EXPECT_EQ(s.code(), Status::Code::kRefused);
  EXPECT_NE(s.message().find("stopped taking bytes"), std::string::npos) << s.message();
  EXPECT_NE(s.message().find("status 3"), std::string::npos) << s.message();
  // The second run fails the same way; what counts here is that it was started at all.
  Send(t, big).Ignore();
  t.Finish().Ignore();
  EXPECT_EQ(Slurp(marker), "run\nrun\n");
}

TEST_F(PrinterTargetTest, UnopenableFileRefusesUntilItCanBeMade) {
  const fs::path target = dir_ / "spool" / "LPT1.PRN";
  PrinterTarget t(target.string());
  Status s = Send(t, "lost");
  EXPECT_EQ(s.code(), Status::Code::kRefused);
  EXPECT_NE(s.message().find(target.string()), std::string::npos) << s.message();
  fs::create_directory(dir_ / "spool");
  ASSERT_TRUE(Send(t, kBytes).ok());
  EXPECT_TRUE(t.Finish().ok());
  EXPECT_EQ(Slurp(target), kBytes);
}

TEST_F(PrinterTargetTest, DevicesAreWrittenButNeverCreated) {
  PrinterTarget null("/dev/null");
  EXPECT_TRUE(Send(null, kBytes).ok());
  EXPECT_TRUE(null.Finish().ok());

  const std::string absent = "/dev/vrd-no-such-printer-" + std::to_string(getpid());
  PrinterTarget unplugged(absent);
  EXPECT_EQ(Send(unplugged, kBytes).code(), Status::Code::kRefused);
  EXPECT_FALSE(fs::exists(absent));
}

TEST_F(PrinterTargetTest, PipeWithNoCommandIsRefused) {
  PrinterTarget t("|  ");
  EXPECT_EQ(Send(t, "x").code(), Status::Code::kRefused);
  EXPECT_TRUE(t.Finish().ok());
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

// What a port's wait watcher heard: the waits and their ends.
struct WaitLog {
  int told = 0, over = 0, longestMs = 0, limit = 0;
  PrinterWaitWatcher Watcher() {
    return [this](const PrinterWait& w) {
      if (w.over) {
        ++over;
        return;
      }
      ++told;
      longestMs = std::max(longestMs, w.waitedMs);
      limit = w.limitSeconds;
    };
  }
};

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A command that never reads: the bytes wait in the pipe, the wait is told from the first half
// second on, and after the time limit the command is stopped and the print fails saying so.
TEST_F(PrinterTargetTest, ACommandThatTakesNothingFailsOnTheTimeLimit) {
  const struct {
    const char* what;
    size_t bytes;  // beyond a pipe's room, the write itself waits
  } cases[] = {{"at the end", 100}, {"while writing", 1 << 20}};
  for (const auto& c : cases) {
    const std::string marker = (dir_ / "still-running").string();
    PrinterTarget t("|sleep 30; touch " + marker, 1);
    WaitLog log;
    t.WatchWaits(log.Watcher());
    const auto start = Clock::now();
    Status s = Send(t, std::string(c.bytes, 'x'));
    if (s.ok()) s = t.Finish();
    EXPECT_LT(SecondsSince(start), 5.0) << c.what;
    EXPECT_EQ(s.message(),
              "the printer LPT1: (print command `sleep 30; touch " + marker + "`) has taken nothing for 1 second")
        << c.what;
    EXPECT_GE(log.told, 1) << c.what;
    EXPECT_GE(log.longestMs, kPrinterWaitNoticeMs) << c.what;
    EXPECT_EQ(log.limit, 1);
    EXPECT_EQ(log.over, 1) << c.what << ": the end of the wait is told once";
    EXPECT_TRUE(t.Finish().ok()) << "nothing is left running";
    usleep(200000);
    EXPECT_FALSE(fs::exists(marker)) << c.what << ": the command was stopped with all it started";
  }
}

TEST_F(PrinterTargetTest, ASlowCommandThatTakesTheBytesInTheEndPrints) {
  const fs::path out = dir_ / "slow";
  PrinterTarget t("|sleep 1; cat > " + out.string(), 5);
  WaitLog log;
  t.WatchWaits(log.Watcher());
  ASSERT_TRUE(Send(t, kBytes).ok());
  EXPECT_TRUE(t.Finish().ok());
  EXPECT_EQ(Slurp(out), kBytes);
  EXPECT_GE(log.told, 1);
  EXPECT_EQ(log.over, 1);
}

// A command that ends well without reading what it was sent printed nothing. It lives long
// enough for the bytes to be put in its pipe (a command gone before the send is a refused send,
// tested above), then ends without reading them.
TEST_F(PrinterTargetTest, ACommandThatEndsWithoutTakingTheBytesIsARefusal) {
  PrinterTarget t("|sleep 0.3");
  ASSERT_TRUE(Send(t, kBytes).ok());
  const Status s = t.Finish();
  EXPECT_EQ(s.message(), "the print command `sleep 0.3` ended without taking the last 12 bytes");
}

TEST_F(PrinterTargetTest, TheTimeLimitComesFromTheEnvironment) {
  const struct {
    const char* value;
    int seconds;
  } cases[] = {{"1", 1}, {"300", 300}, {"86400", 86400}, {"", 60}, {"0", 60}, {"-5", 60}, {"2s", 60}, {"86401", 60}};
  for (const auto& c : cases) {
    setenv("VRD_LPT1_TIMEOUT", c.value, 1);
    EXPECT_EQ(PrinterTarget::FromEnvironment()->timeoutSeconds(), c.seconds) << c.value;
  }
  unsetenv("VRD_LPT1_TIMEOUT");
  EXPECT_EQ(PrinterTarget::FromEnvironment()->timeoutSeconds(), 60);
}

}  // namespace
}  // namespace vrd
