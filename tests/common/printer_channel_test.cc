#include "common/printer_channel.h"

#include <gtest/gtest.h>

#include "common/parameters.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

class PrinterChannelTest : public ::testing::Test {
 protected:
  PrinterChannelTest() : program(host) {
    program.parameters = testing::TestParameters();
    program.colors = ColorsOf(program.parameters);
  }
  ScriptedHost host;
  Program program;
};

TEST_F(PrinterChannelTest, AReadyPrinterGetsOnlyTheProbeByte) {
  PrinterChannel channel = OpenPrinter(program);
  EXPECT_EQ(host.printed(), std::string("\0", 1));
  EXPECT_EQ(testing::Row(host, 23), "");
}

TEST_F(PrinterChannelTest, ARefusingPrinterIsWaitedForWithTheFaultMessage) {
  host.RefusePrinter(2);
  host.Type("ab");
  PrinterChannel channel = OpenPrinter(program);
  EXPECT_EQ(host.printerRefused(), 2);
  EXPECT_EQ(host.keysLeft(), 0u);
  EXPECT_EQ(host.printed(), std::string("\0", 1));
  EXPECT_EQ(testing::Row(host, 23), "") << "row 23 is cleared once the printer takes the byte";
  // Stopped at the second refusal, the message stands with the cursor one blank after it.
  ScriptedHost h;
  Program p(h);
  p.parameters = testing::TestParameters();
  p.colors = ColorsOf(p.parameters);
  h.RefusePrinter(5);
  h.Type("a");
  EXPECT_THROW(OpenPrinter(p), ScriptExhausted);
  EXPECT_EQ(testing::Row(h, 23), "Line Printer Fault - Please Put on line and Press any Key");
  EXPECT_TRUE(testing::ColorsAre(h, 23, 1, 57, testing::kErrorFg, testing::kErrorBg));
  EXPECT_EQ(h.screen().column(), 59);
}

TEST_F(PrinterChannelTest, LinesEndWithCrLfAndLongLinesBreakAfter132) {
  PrinterChannel channel(host.OpenPrinter());
  ASSERT_TRUE(channel.SendLine("AB").ok());
  ASSERT_TRUE(channel.SendLine(std::string(140, 'x')).ok());
  ASSERT_TRUE(channel.SendLine(std::string(132, 'y')).ok());
  EXPECT_EQ(host.printed(), "AB\r\n" + std::string(132, 'x') + "\r\n" + std::string(8, 'x') + "\r\n" +
                                std::string(132, 'y') + "\r\n");
}

TEST_F(PrinterChannelTest, TheProbeByteTakesNoPlaceInTheFirstLine) {
  // The NUL prints nothing: a first line of 132 characters goes out whole, as every later one
  // does, so that the first label or log page is laid out like the rest.
  PrinterChannel channel = OpenPrinter(program);
  ASSERT_TRUE(channel.SendLine(std::string(132, 'x')).ok());
  ASSERT_TRUE(channel.SendLine(std::string(133, 'y')).ok());
  EXPECT_EQ(host.printed(), std::string("\0", 1) + std::string(132, 'x') + "\r\n" + std::string(132, 'y') + "\r\n" +
                                "y\r\n");
}

TEST_F(PrinterChannelTest, PaperPromptWaitsOnRow20) {
  host.Type("k");
  PaperPrompt(program, "Put Log paper in printer, then - Press any Key");
  EXPECT_EQ(host.keysLeft(), 0u);
  EXPECT_EQ(testing::Row(host, 20), "");
  EXPECT_EQ(host.screen().row(), 21);
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

TEST(PrinterChannelTextTest, ControlBytesInDataTextGoOutAsBlanks) {
  ScriptedHost host;
  PrinterChannel channel(host.OpenPrinter());
  ASSERT_TRUE(channel.SendTextLine(std::string("AB\x1b" "E\x0f\x7f\xdb" "C", 8)).ok());
  ASSERT_TRUE(channel.SendLine("\x1b\x0f").ok());
  EXPECT_EQ(host.printed(), "AB E  \xdb" "C\r\n\x1b\x0f\r\n");
}

}  // namespace
}  // namespace vrd
