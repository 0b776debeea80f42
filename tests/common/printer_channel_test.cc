/*
 * Drives the printer channel against a scripted host that records the bytes printed, the keys
 * consumed and the screen. OpenPrinter first gets a single NUL byte accepted, waiting at the
 * screen while the printer refuses it, and only then hands out a channel; lines follow through
 * SendLine or SendTextLine, and EndPrint closes the job and drops keys typed meanwhile. The
 * fixture's program draws on the fixture's host, so what the dialogue shows can be checked beside
 * what reached the printer. Some tests build a channel straight from the host, which leaves out
 * the probe and its dialogue.
 */
#include "common/printer_channel.h"

#include <gtest/gtest.h>

#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

class PrinterChannelTest : public ::testing::Test {
 protected:
  // The host is declared before the program because members are built in that order and the
  // program is constructed on it. The colours are worked out from the parameters, so those are set
  // first.
  PrinterChannelTest() : program(host) {
    program.parameters = testing::TestParameters();
    program.colors = ColorsOf(program.parameters);
  }
  ScriptedHost host;
  Program program;
};

TEST_F(PrinterChannelTest, AReadyPrinterGetsOnlyTheProbeByte) {
  std::unique_ptr<PrinterChannel> channel;
  ASSERT_TRUE(OpenPrinter(program, &channel).ok());
  // The length is given because a plain literal would end at the NUL and compare as an empty
  // string.
  EXPECT_EQ(host.printed(), std::string("\0", 1));
  EXPECT_EQ(testing::Row(host, 23), "");
  EXPECT_EQ(host.presentsNow(), 1) << "what was typed last is shown before the printer is reached";
}

TEST_F(PrinterChannelTest, ARefusingPrinterIsWaitedForWithTheFaultMessage) {
  // Two refusals use up the two keys typed below, one key for each new try. The third try gets the
  // byte through, so a single NUL is printed.
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, 2));
  host.Type("ab");
  std::unique_ptr<PrinterChannel> channel;
  ASSERT_TRUE(OpenPrinter(program, &channel).ok());
  EXPECT_EQ(host.faultsHit(), 2);
  EXPECT_EQ(host.keysLeft(), 0u);
  EXPECT_EQ(host.printed(), std::string("\0", 1));
  for (int row : {23, 24, 25}) EXPECT_EQ(testing::Row(host, row), "") << "cleared once the printer takes the byte";
  // Stopped at the second refusal, the message stands with the cursor one blank after it, and
  // the printer's reason below it.
  ScriptedHost h;
  Program p(h);
  p.parameters = testing::TestParameters();
  p.colors = ColorsOf(p.parameters);
  // More refusals than keys: the one key buys a second try, and the next wait finds the script
  // empty and throws. That leaves the dialogue on the screen to be examined.
  h.AddFault(PrinterFault(FileOp::kPrinterSend, 0, 5));
  h.Type("a");
  EXPECT_THROW(OpenPrinter(p, &channel).Ignore(), ScriptExhausted);
  EXPECT_EQ(testing::Row(h, 23), "Line Printer Fault - Please Put on line and Press any Key");
  EXPECT_TRUE(testing::ColorsAre(h, 23, 1, 57, testing::kErrorFg, testing::kErrorBg));
  EXPECT_EQ(testing::Row(h, 24), "Injected fault on LPT1: the printer is off line");
  EXPECT_TRUE(testing::ColorsAre(h, 24, 1, 47, testing::kErrorFg, testing::kErrorBg));
  EXPECT_TRUE(testing::ColorsAre(h, 24, 48, 32, testing::kNormalFg, testing::kNormalBg)) << "colours end with the text";
  EXPECT_EQ(testing::Row(h, 25), "Esc gives the print up");
  EXPECT_EQ(h.screen().row(), 23);
  // The message is 57 characters long, so one blank at 58 puts the cursor at 59.
  EXPECT_EQ(h.screen().column(), 59);
}

TEST_F(PrinterChannelTest, EscAtTheFaultGivesThePrintUp) {
  // Five refusals are prepared but only two are met, which shows that Esc ends the tries at once.
  // The reason comes back in the status and the channel stays null.
  host.AddFault(PrinterFault(FileOp::kPrinterSend, 0, 5));
  host.Type("x{Esc}");
  std::unique_ptr<PrinterChannel> channel;
  const Status s = OpenPrinter(program, &channel);
  EXPECT_EQ(s.code(), Status::Code::kRefused);
  EXPECT_EQ(s.message(), "injected fault on LPT1: the printer is off line");
  EXPECT_EQ(channel, nullptr);
  EXPECT_EQ(host.faultsHit(), 2) << "one try again for x, none after Esc";
  for (int row : {23, 24, 25}) EXPECT_EQ(testing::Row(host, row), "");
}

// A printer that keeps the program waiting: row 24 says so from the first half second, with
// the seconds, and is put back as it was when the printer takes the bytes; the cursor and the
// colours stay the dialogue's. Keys typed meanwhile are thrown away.
TEST_F(PrinterChannelTest, AWaitForThePrinterIsShownOnRow24AndTypedKeysAreThrownAway) {
  // Row 24, the colours and the cursor get values of their own here, so that a restore to some
  // default would be noticed afterwards.
  WriteAt(program, 24, 1, "what row 24 held");
  program.screen().SetColors(3, 5);
  program.screen().Locate(22, 23);
  host.StallPrinter(3, false, "2{Enter}");
  std::unique_ptr<PrinterChannel> channel;
  ASSERT_TRUE(OpenPrinter(program, &channel).ok());
  // Whole seconds are told, some of them twice, and -1 marks the end of the wait.
  EXPECT_EQ(host.printerWaitsTold(), (std::vector<int>{0, 1, 1, 2, 2, -1}));
  EXPECT_EQ(TrimRight(host.rowDuringStall()), "Printing - waiting for the printer: 3 of 3 seconds");
  EXPECT_EQ(testing::Row(host, 24), "what row 24 held");
  EXPECT_EQ(host.screen().row(), 22);
  EXPECT_EQ(host.screen().column(), 23);
  EXPECT_EQ(host.screen().foreground(), 3);
  EXPECT_EQ(host.screen().background(), 5);
  EXPECT_EQ(host.keysDiscarded(), 2);
  EXPECT_EQ(host.keysLeft(), 0u);
  ASSERT_TRUE(channel->SendLine("AB").ok());
  // A key typed while a line is being sent stays in the queue: SendLine does not discard it, and
  // it is EndPrint that does.
  host.StallPrinter(1, false, "x");
  ASSERT_TRUE(channel->SendLine("CD").ok());
  EXPECT_EQ(host.keysLeft(), 1u);
  ASSERT_TRUE(EndPrint(program, *channel).ok());
  EXPECT_EQ(host.keysLeft(), 0u) << "keys typed while the lines went out are thrown away at the end";
  // One NUL and two lines of four bytes each give the length 9, needed again because of the
  // leading NUL.
  EXPECT_EQ(host.printed(), std::string("\0AB\r\nCD\r\n", 9));
}

TEST_F(PrinterChannelTest, APrinterThatTakesNothingInTheTimeLimitIsAFault) {
  // Here the stall ends in a failure, not in the bytes being taken. It leads to the same fault
  // dialogue, which Esc leaves with nothing printed.
  host.StallPrinter(2, true);
  host.Type("{Esc}");
  std::unique_ptr<PrinterChannel> channel;
  const Status s = OpenPrinter(program, &channel);
  EXPECT_EQ(s.message(), "printer LPT1: has taken nothing for 2 seconds");
  EXPECT_EQ(host.printed(), "");
}

TEST_F(PrinterChannelTest, LinesEndWithCrLfAndLongLinesBreakAfter132) {
  PrinterChannel channel(host.OpenPrinter());
  ASSERT_TRUE(channel.SendLine("AB").ok());
  // 140 characters go out as 132 and 8. The line of exactly 132 that follows must not bring an
  // empty line after it.
  ASSERT_TRUE(channel.SendLine(std::string(140, 'x')).ok());
  ASSERT_TRUE(channel.SendLine(std::string(132, 'y')).ok());
  EXPECT_EQ(host.printed(),
            "AB\r\n" + std::string(132, 'x') + "\r\n" + std::string(8, 'x') + "\r\n" + std::string(132, 'y') + "\r\n");
}

TEST_F(PrinterChannelTest, TheProbeByteTakesNoPlaceInTheFirstLine) {
  // The NUL prints nothing: a first line of 132 characters goes out whole, as every later one
  // does, so that the first label or log page is laid out like the rest.
  std::unique_ptr<PrinterChannel> channel;
  ASSERT_TRUE(OpenPrinter(program, &channel).ok());
  ASSERT_TRUE(channel->SendLine(std::string(132, 'x')).ok());
  // One character over the width, so the last y falls on a line of its own.
  ASSERT_TRUE(channel->SendLine(std::string(133, 'y')).ok());
  EXPECT_EQ(host.printed(),
            std::string("\0", 1) + std::string(132, 'x') + "\r\n" + std::string(132, 'y') + "\r\n" + "y\r\n");
}

TEST_F(PrinterChannelTest, PaperPromptWaitsOnRow20) {
  host.Type("k");
  PaperPrompt(program, "Put Log paper in printer, then - Press any Key");
  EXPECT_EQ(host.keysLeft(), 0u);
  EXPECT_EQ(testing::Row(host, 20), "");
  // The prompt has been blanked after its key, and the cursor is left on the row below it.
  EXPECT_EQ(host.screen().row(), 21);
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

TEST(PrinterChannelTextTest, ControlBytesInDataTextGoOutAsBlanks) {
  ScriptedHost host;
  PrinterChannel channel(host.OpenPrinter());
  // The literal is split because a hex escape swallows the hex digits after it: the E after \x1b
  // and the C after \xdb would be taken into the escapes. The eight bytes include 0x1b, 0x0f and
  // 0x7f, which become blanks, while 0xdb passes unchanged.
  ASSERT_TRUE(channel
                  .SendTextLine(std::string("AB\x1b"
                                            "E\x0f\x7f\xdb"
                                            "C",
                                            8))
                  .ok());
  // SendLine passes the same control bytes through untouched, so text from data has to go through
  // SendTextLine instead.
  ASSERT_TRUE(channel.SendLine("\x1b\x0f").ok());
  EXPECT_EQ(host.printed(),
            "AB E  \xdb"
            "C\r\n\x1b\x0f\r\n");
}

}  // namespace
}  // namespace vrd
