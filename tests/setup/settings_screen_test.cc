// The parameter screen: its layout and colours, the colour samples, the repairs of a loaded
// record, and the repaint in new colours while a colour is being chosen.
#include "tests/setup/settings_fixture.h"

namespace vrd::testing {
namespace {

using ScreenTest = SettingsDialogue;

TEST_F(ScreenTest, NewFileShowsDefaultsInTheirColoursAndSamples) {
  RunUntilKeysRunOut("");
  // Title 11, normal and input 14, error 12, all on black; backgrounds shown as 8.
  EXPECT_EQ(Text(1, 25, 30), " VRD USER SELECTED PARAMETERS ");
  EXPECT_TRUE(ColorsAre(host, 1, 25, 30, 11, 0));
  EXPECT_TRUE(host.screen().cursorVisible());
  struct Shown {
    int row, column;
    std::string text;
    int fg;
  };
  const Shown shown[] = {
      {3, 1, "DATA DIRECTORY NAME:     ", 14},
      {3, 27, "C:\\VRD\\DAT\\         ", 14},
      {5, 1, "PROGRAM DIRECTORY NAME:  ", 14},
      {5, 27, "C:\\VRD\\             ", 14},
      {7, 1, "PROGRAM TITLE FOREGROUND COLOR  ", 11},
      {7, 34, "11", 14},
      {8, 1, "PROGRAM TITLE BACKGROUND COLOR  ", 11},
      {8, 34, " 8", 14},
      {10, 1, "NORMAL FOREGROUND COLOR         ", 14},
      {10, 34, "14", 14},
      {11, 1, "NORMAL BACKGROUND COLOR         ", 14},
      {11, 34, " 8", 14},
      {13, 1, "INPUT FIELD FOREGROUND COLOR    ", 14},
      {13, 34, "14", 14},
      {14, 1, "INPUT FIELD BACKGROUND COLOR    ", 14},
      {14, 34, " 8", 14},
      {16, 1, "ERROR MESSAGE FOREGROUND COLOR  ", 12},
      {16, 34, "12", 14},
      {17, 1, "ERROR MESSAGE BACKGROUND COLOR  ", 12},
      {17, 34, " 8", 14},
      {7, 41, "LAST R/X NUMBER USED", 14},
      {7, 69, "     0", 14},
      {9, 41, "NORMAL NUMBER OF LABELS", 14},
      {9, 74, "1", 14},
      {11, 41, "CURRENT SERVICE DATE", 14},
      {11, 65, "12-22-2026", 14},
      {13, 41, "PROFESSIONAL FEE", 14},
      {13, 69, "  0.00", 14},
      {15, 41, "USE CONDENSED PRINT ON LABELS", 14},
      {15, 74, "N", 14},
      {17, 41, "USE ALPHABETIC 'REFILL' ON LABEL", 14},
      {17, 74, "N", 14},
      {21, 1, "AVAILABLE FOREGROUND COLORS", 14},
      {21, 51, "AVAILABLE BACKGROUND COLORS", 14},
      {22, 1, "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15", 14},
      {22, 51, "  1  2  3  4  5  6  7  8", 14},
  };
  for (const Shown& s : shown) {
    const int n = int(s.text.size());
    EXPECT_EQ(Text(s.row, s.column, n), s.text) << "row " << s.row << " column " << s.column;
    EXPECT_TRUE(ColorsAre(host, s.row, s.column, n, s.fg, 0)) << "row " << s.row << " column " << s.column;
  }
  // Under each number of row 22: three blocks in that foreground, three blanks on that background.
  for (int column = 1; column <= 45; ++column) {
    const Cell& c = host.screen().At(23, column);
    EXPECT_EQ(c, (Cell{219, uint8_t((column - 1) / 3 + 1), 0})) << "column " << column;
  }
  for (int column = 51; column <= 74; ++column) {
    const Cell& c = host.screen().At(23, column);
    EXPECT_EQ(c.ch, ' ');
    EXPECT_EQ(c.bg, ((column - 51) / 3 + 1) % 8) << "column " << column;
  }
  EXPECT_TRUE(CursorAt(3, 27));
  // Opening created the file, empty: nothing is written before a save.
  EXPECT_TRUE(host.FileExists("SETTINGS.DAT"));
  EXPECT_EQ(Settings(), "");
}

TEST_F(ScreenTest, LoadedRecordIsRepairedAndOnlyItsVersionWrittenBeforeTheFirstKey) {
  std::string record = ExistingRecord();
  Put16(record, 42, 0);
  Put16(record, 46, 0);
  Put16(record, 50, 0);
  Put16(record, 54, 0);
  Put16(record, 52, 0);  // error foreground 0
  record[117] = 'y';
  record[127] = 0;
  Install(record);
  RunUntilKeysRunOut("");
  std::string expected = record;
  expected[127] = 1;
  EXPECT_EQ(Escaped(Settings()), Escaped(expected));
  EXPECT_EQ(Text(8, 34, 2), " 8");
  EXPECT_EQ(Text(11, 34, 2), " 8");
  EXPECT_EQ(Text(14, 34, 2), " 8");
  EXPECT_EQ(Text(17, 34, 2), " 8");
  EXPECT_EQ(Text(16, 34, 2), "13");
  EXPECT_TRUE(ColorsAre(host, 16, 1, 32, 13, 0));
  EXPECT_EQ(Text(15, 74, 1), "N");
  EXPECT_EQ(Text(7, 69, 6), "  4711");
  EXPECT_EQ(Text(13, 69, 6), "  2.50");
  EXPECT_EQ(Text(11, 65, 10), "03-04-1995");
}

TEST_F(ScreenTest, VersionMarkThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  std::string record = ExistingRecord();
  record[127] = 7;
  Install(record);
  host.AddFault({FileOp::kWrite, "SETTINGS.DAT", 0, 1, Status::Code::kNotPermitted});
  RunUntilKeysRunOut("");
  EXPECT_EQ(Row(host, 19), "SETTINGS.DAT COULD NOT BE UPDATED: THE FILE MAY ONLY BE READ");
  EXPECT_EQ(Row(host, 20), "YOUR ANSWERS MAY NOT BE SAVED EITHER - Press any Key");
  EXPECT_EQ(Settings(), record);

  // After the key the walk starts as usual, and the save writes the mark with the record.
  ScriptedHost again;
  again.WriteFile("SETTINGS.DAT", record);
  again.AddFault({FileOp::kWrite, "SETTINGS.DAT", 0, 1, Status::Code::kNotPermitted});
  EXPECT_EQ(Ending(ProgramRun(ProgramToRun::kSettings, again, "{Enter}" + Enters(15) + "Y{Enter}")), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(again.ReadFile("SETTINGS.DAT")[127], 1);
}

// An error without words of its own: the host's reason below the colour samples, until the key.
TEST_F(ScreenTest, VersionMarkRefusedByTheDiskShowsTheHostsReasonUntilTheKey) {
  std::string record = ExistingRecord();
  record[127] = 7;
  Install(record);
  host.AddFault({FileOp::kWrite, "SETTINGS.DAT", 0, 1, Status::Code::kIoError, testing::kLongHostReason});
  const ProgramRun run = RunUntilKeysRunOut("{Snap:told}k");
  EXPECT_EQ(Row(run.Snap("told"), 19), "SETTINGS.DAT COULD NOT BE UPDATED: THE DISK REPORTED AN ERROR");
  EXPECT_EQ(Row(run.Snap("told"), 24), "The share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2");
  EXPECT_EQ(Row(host, 24) + Row(host, 25), "");
}

// Each case keys one colour and stops in the next field: the labels of its scheme are painted
// in the new colours at once, the other schemes stay as they were.
struct RepaintCase {
  const char* keys;
  int row, column, length, fg, bg;  // a label of the changed scheme, in its new colours
  int otherRow, otherFg, otherBg;   // a label of another scheme, unchanged
};

class RepaintTest : public SettingsDialogue, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(RepaintTest, SchemeLabelsShowTheNewColoursAtOnce) {
  const RepaintCase& c = GetParam();
  Install(ExistingRecord());
  RunUntilKeysRunOut(c.keys);
  EXPECT_TRUE(ColorsAre(host, c.row, c.column, c.length, c.fg, c.bg)) << host.screen().Dump();
  EXPECT_TRUE(ColorsAre(host, c.otherRow, 1, 25, c.otherFg, c.otherBg));
  EXPECT_EQ(Row(host, 19), "");
}

INSTANTIATE_TEST_SUITE_P(
    Colors, RepaintTest,
    ::testing::Values(RepaintCase{"{Enter}{Enter}10{Enter}", 7, 1, 32, 10, 1, 3, 14, 1},
                      RepaintCase{"{Enter}{Enter}10{Enter}", 1, 25, 30, 10, 1, 13, 15, 4},
                      RepaintCase{"{Enter}{Enter}{Enter}8{Enter}", 8, 1, 32, 11, 0, 10, 14, 1},
                      RepaintCase{"{Enter}{Enter}{Enter}{Enter}{Enter}3{Enter}", 11, 1, 32, 14, 3, 7, 11, 1},
                      RepaintCase{"{Enter}{Enter}{Enter}{Enter}{Enter}3{Enter}", 17, 41, 32, 14, 3, 16, 12, 2},
                      RepaintCase{"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}9{Enter}", 14, 1, 32, 9, 4, 10, 14, 1},
                      // A new input background shows in the values too, and in the field being edited next.
                      RepaintCase{"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}2{Enter}", 3, 27, 20, 15, 2, 7, 11,
                                  1},
                      RepaintCase{"{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}6{Enter}", 17, 1, 32,
                                  12, 6, 5, 14, 1}));

}  // namespace
}  // namespace vrd::testing
