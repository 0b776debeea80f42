// The field walk: the directory and colour checks with their messages and the fields they keep
// the user on, the numbers through their masks, and where each exit key leads.
#include <array>
#include <cstring>
#include <optional>

#include "setup/field_rules.h"
#include "tests/setup/settings_fixture.h"

namespace vrd::testing {
namespace {

std::string Dir(const std::string& s) { return s + std::string(20 - s.size(), ' '); }

TEST(DirectoryRuleTest, KeptClosedOrRefused) {
  const std::string working = Dir("C:\\VRD\\DAT\\");
  struct Case {
    std::string typed;
    std::optional<std::string> kept;
  };
  const Case cases[] = {
      {Dir("C:"), Dir("C:\\")},  // the closing "\" is added
      {Dir("C:\\"), Dir("C:\\")},
      {Dir(""), working},                       // blanking keeps the directory
      {Dir("X"), std::nullopt},                 // one character
      {Dir(" C"), Dir(" C\\")},                 // position of the last character counts
      {"C:\\ABCDEFGHIJKLMNOPQ", std::nullopt},  // 20 without "\": no room for it
      {"C:\\ABCDEFGHIJKLMNOP\\", "C:\\ABCDEFGHIJKLMNOP\\"},
      {"C:\\ABCDEFGHIJKLMNOP ", "C:\\ABCDEFGHIJKLMNOP\\"},  // 19: "\" goes at 20
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectoryRule(c.typed, working), c.kept) << "typed [" << c.typed << "]";
  }
}

using FieldTest = SettingsDialogue;

TEST_F(FieldTest, RefusedDirectoryKeepsTheUserOnTheFieldWhateverTheKey) {
  RunUntilKeysRunOut("X{Enter}");
  EXPECT_EQ(Row(host, 19), "DATA DIRECTORY MUST BE A VALID DIRECTORY NAME 3 TO 20 CHARACTERS LONG");
  EXPECT_TRUE(ColorsAre(host, 19, 1, int(Row(host, 19).size()), 12, 0));
  EXPECT_TRUE(CursorAt(3, 27));
  EXPECT_EQ(Text(3, 27, 20), Dir("C:\\VRD\\DAT\\"));  // edited again from the working text

  // Esc, Up and Down after a refused entry still leave the user on the field.
  ScriptedHost h;
  EXPECT_TRUE(ProgramRun(ProgramToRun::kSettings, h, "{Enter}Q{Esc}Q{Down}Q{Up}").ranOut());
  EXPECT_EQ(Row(h, 19), "PROGRAM DIRECTORY MUST BE A VALID DIRECTORY NAME 3 TO 20 CHARACTERS LONG");
  EXPECT_EQ(h.screen().row(), 5);
}

TEST_F(FieldTest, AcceptedDirectoryIsClosedShownAndSaved) {
  const Outcome o = Run("C:{Enter}D:\\APPS{Enter}{Down}Y{Enter}");
  EXPECT_EQ(Ending(o), "D:\\APPS\\LAUNCHER");  // the program directory just saved
  const std::string saved = Settings();
  EXPECT_EQ(saved.substr(0, 20), Dir("C:\\"));
  EXPECT_EQ(saved.substr(20, 20), Dir("D:\\APPS\\"));
}

// Each case keys one colour field with a value it refuses; the message shows and the same
// field is edited again, from the colour it had.
struct RefusalCase {
  int field;
  const char* typed;
  const char* first;
  const char* second;
};

class ColorRefusalTest : public SettingsDialogue, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ColorRefusalTest, MessageShowsAndTheFieldIsEditedAgain) {
  const RefusalCase& c = GetParam();
  std::string record = ExistingRecord();
  Put16(record, 40, 3);  // title 3 on 1, normal 14 on 1, input 15 on 4, error 12 on 2
  Install(record);
  RunUntilKeysRunOut(Enters(c.field - 1) + c.typed);
  EXPECT_EQ(Row(host, 19), c.first);
  EXPECT_EQ(Row(host, 20), c.second);
  EXPECT_TRUE(ColorsAre(host, 19, 1, int(std::string(c.first).size()), 12, 2));
  constexpr std::array kRows{7, 8, 10, 11, 13, 14, 16, 17};
  constexpr std::array kShown{" 3", " 1", "14", " 1", "15", " 4", "12", " 2"};
  const size_t i = size_t(c.field - 3);
  EXPECT_TRUE(CursorAt(kRows[i], 34)) << host.screen().Dump();
  EXPECT_EQ(Text(kRows[i], 34, 2), kShown[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ColorRefusalTest,
    ::testing::Values(RefusalCase{3, "16", "TITLE FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", ""},
                      RefusalCase{3, "-1", "TITLE FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", ""},
                      RefusalCase{4, "9{Enter}", "TITLE BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
                                  "BUT NOT THE SAME NUMBER AS THE TITLE FOREGROUND COLOR"},
                      RefusalCase{4, "3{Enter}", "TITLE BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
                                  "BUT NOT THE SAME NUMBER AS THE TITLE FOREGROUND COLOR"},
                      RefusalCase{5, "99", "NORMAL FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", ""},
                      RefusalCase{6, "9{Enter}", "NORMAL BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
                                  "BUT NOT THE SAME NUMBER AS THE NORMAL FOREGROUND COLOR"},
                      RefusalCase{7, "16", "INPUT FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", ""},
                      RefusalCase{8, "15", "INPUT BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
                                  "BUT NOT THE SAME NUMBER AS THE INPUT FOREGROUND COLOR"},
                      RefusalCase{9, "16", "ERROR MESSAGE FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", ""},
                      RefusalCase{10, "9{Enter}", "ERROR MESSAGE BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8",
                                  "BUT NOT THE SAME NUMBER AS THE ERROR MESSAGE FOREGROUND COLOR"}));

TEST_F(FieldTest, ColoursKeptOrTakenAndSaved) {
  Install(ExistingRecord());
  // Title fg: "0" keeps 11. Title bg: rubbed out keeps 1. Normal fg: a lone minus keeps 14.
  // Normal bg 3, input fg 9, input bg 8 (black). Then straight to the confirmation.
  const Outcome o = Run("{Enter}{Enter}0{Enter}{Del}{Del}{Enter}-{Enter}3{Enter}9{Enter}8{Down}Y{Enter}");
  EXPECT_EQ(Ending(o), "C:\\VRD\\LAUNCHER");
  const std::string saved = Settings();
  EXPECT_EQ(Get16(saved, 40), 11);
  EXPECT_EQ(Get16(saved, 42), 1);
  EXPECT_EQ(Get16(saved, 44), 14);
  EXPECT_EQ(Get16(saved, 46), 3);
  EXPECT_EQ(Get16(saved, 48), 9);
  EXPECT_EQ(Get16(saved, 50), 0);  // black is written as 0
  EXPECT_EQ(Get16(saved, 52), 12);
  EXPECT_EQ(Get16(saved, 54), 2);
}

TEST_F(FieldTest, RefusedBackgroundThenEscLeavesWithTheOldValue) {
  // Esc again: the old value passes, and the user leaves; the new file stays empty.
  const ProgramRun run(ProgramToRun::kSettings, host, "{Enter}{Enter}{Enter}9{Esc}{Snap:refused}{Esc}x");
  const Screen& refused = run.Snap("refused");
  EXPECT_EQ(Row(refused, 19), "TITLE BACKGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 8");
  EXPECT_EQ(Row(refused, 20), "BUT NOT THE SAME NUMBER AS THE TITLE FOREGROUND COLOR");
  EXPECT_TRUE(CursorAt(refused, 8, 34));
  EXPECT_EQ(refused.Text(8, 34, 2), " 8");

  EXPECT_EQ(Ending(run), "C:\\VRD\\LAUNCHER");
  EXPECT_EQ(Row(host, 19), "No Changes Made - Press any Key");
  EXPECT_EQ(Row(host, 20), "");
  EXPECT_TRUE(host.FileExists("SETTINGS.DAT"));
  EXPECT_EQ(host.ReadFile("SETTINGS.DAT"), "");
}

TEST_F(FieldTest, GreyForegroundRefusesTheBlackBackgroundItHad) {
  std::string record = ExistingRecord();
  Put16(record, 44, 8);  // normal grey on black
  Put16(record, 46, 0);
  Install(record);
  RunUntilKeysRunOut(Enters(6));
  EXPECT_EQ(Row(host, 20), "BUT NOT THE SAME NUMBER AS THE NORMAL FOREGROUND COLOR");
  EXPECT_TRUE(CursorAt(11, 34));
}

// Where the keys lead: each case stops in a field or at the confirmation; the cursor tells which.
struct RouteCase {
  const char* keys;
  int row, column;
};

class RouteTest : public SettingsDialogue, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, KeysLeadToTheField) {
  RunUntilKeysRunOut(GetParam().keys);
  EXPECT_TRUE(CursorAt(GetParam().row, GetParam().column)) << host.screen().Dump();
}

INSTANTIATE_TEST_SUITE_P(Walk, RouteTest,
                         ::testing::Values(RouteCase{"{Up}", 3, 27},                // Up on the first field stays
                                           RouteCase{"{Enter}{Enter}{Up}", 5, 27},  // Up goes back one field
                                           RouteCase{"{Enter}{Down}", 19, 32},      // Down: the confirmation at once
                                           RouteCase{"{Enter}{Enter}{Enter}{Down}", 19, 32},
                                           RouteCase{"{Down}{Up}", 15, 74},  // Up at the confirmation: condensed print
                                           RouteCase{"{Down}{Esc}", 3, 27},  // Esc at the confirmation: from the top
                                           RouteCase{"{Down}{Enter}", 3, 27},  // "N" at the confirmation: from the top
                                           RouteCase{"{Down}{Up}{Enter}{Enter}", 19, 32}));

TEST_F(FieldTest, ConfirmationIsAskedOnRow19) {
  RunUntilKeysRunOut(Enters(15));
  EXPECT_EQ(Row(host, 19), "SATISFIED WITH THESE ANSWERS ? N");
  EXPECT_TRUE(CursorAt(19, 32));
}

// Numbers are shown and stored as their masks show them; the fee is cut, never rounded.
struct NumberCase {
  int field;
  const char* typed;
  const char* shown;
  size_t offset;
  size_t width;
  uint32_t stored;
};

class NumberTest : public SettingsDialogue, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTest, ShownThroughTheMaskAndStoredAsShown) {
  const NumberCase& c = GetParam();
  Install(ExistingRecord());
  const int column = c.field == 12 ? 74 : 69;
  constexpr std::array kRows{7, 9, 13};
  const int row = kRows[size_t(c.field - 11)];
  const ProgramRun run(ProgramToRun::kSettings, host, Enters(c.field - 1) + c.typed + "{Enter}{Snap:shown}{Down}Y{Enter}");
  const Screen& shown = run.Snap("shown");
  EXPECT_EQ(shown.Text(row, column, int(strlen(c.shown))), c.shown);
  EXPECT_TRUE(ColorsAre(shown, row, column, int(strlen(c.shown)), 15, 4));

  EXPECT_EQ(Ending(run), "C:\\VRD\\LAUNCHER");
  const std::string saved = Settings();
  const uint32_t got = c.width == 4 ? Get32(saved, c.offset) : uint32_t(uint16_t(Get16(saved, c.offset)));
  EXPECT_EQ(got, c.stored) << std::hex << got;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberTest,
    ::testing::Values(NumberCase{11, "123456", "123456", 56, 4, 123456},
                      NumberCase{11, "5-", "    -5", 56, 4, 0xFFFFFFFB}, NumberCase{11, "-", "     -", 56, 4, 0},
                      NumberCase{12, "3", "3", 109, 2, 3},
                      NumberCase{13, "4.255", "  4.25", 70, 4, 0x40880000},  // 4.25: cut, not rounded
                      NumberCase{13, "1234.5", "******", 70, 4, 0},          // overflow: stored as 0
                      NumberCase{13, "-100", "******", 70, 4, 0}, NumberCase{13, ".5", "   .50", 70, 4, 0x3F000000},
                      NumberCase{13, "-1.5", " -1.50", 70, 4, 0xBFC00000},
                      NumberCase{13, "-", "  -.00", 70, 4, 0},  // a lone minus is 0, not -0
                      NumberCase{13, "0.1", "  0.10", 70, 4, 0x3DCCCCCD}));

}  // namespace
}  // namespace vrd::testing
