#include "host/printer_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vrd {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh folder of its own, as its current directory.
class PrinterTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vrd-printer-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    oldCwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(oldCwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static Status Send(PrinterTarget& t, const std::string& bytes) { return t.Send(bytes.data(), bytes.size()); }

  fs::path dir_;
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
