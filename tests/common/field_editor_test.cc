/*
 * Drives EditField with scripted keys and checks what it leaves in the text, on the screen and in
 * the key queue. A table of cases covers typing, cursor keys, insert mode and the ways out of a
 * field, each on a host of its own. The later tests use the fixture's host to look at colours and
 * at the insert marker. The text is passed in as the old value and comes back as the edited one,
 * padded or cut to the field's width.
 */
#include "common/field_editor.h"

#include <gtest/gtest.h>

#include "common/parameters.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::TestParameters;

// The start text may be shorter or longer than width, but the expected text has exactly width
// characters, also when the field is left by Up or Esc.
struct EditCase {
  const char* what;
  FieldKind kind;
  int width;
  const char* start;
  const char* keys;
  const char* text;
  FieldResult result;
  int keysLeft = 0;  // keys the field did not take (it ended before them)
};

class FieldEditorTest : public ::testing::Test {
 protected:
  FieldEditorTest() : program(host) {
    program.parameters = TestParameters();
    program.colors = ColorsOf(program.parameters);
  }
  // Members are built in the order they are declared, so host must stay above program, which is
  // constructed from it.
  ScriptedHost host;
  Program program;
};

// The first character typed clears from the cursor on: "abc" with Right and x gives "ax ".
// Switching to insert first prevents this, so "abcd" with Ins and x gives "xabc" and loses the d.
// Filling the last place ends the field without Enter, as "12" does at width 2.
TEST_F(FieldEditorTest, KeysFiltersAndExitValues) {
  const EditCase cases[] = {
      {"yes/no ends on y", KindYesNo, 1, "N", "y", "Y", ResultAccepted},
      {"yes/no refuses other letters", KindYesNo, 1, "N", "xq1n", "N", ResultAccepted},
      {"first digit clears from the cursor on", KindWholeNumber, 2, " 8", "1{Enter}", "1 ", ResultAccepted},
      {"second digit fills and ends", KindWholeNumber, 2, " 8", "12", "12", ResultAccepted},
      {"Enter at once keeps the text, padded", KindText, 5, "ab", "{Enter}", "ab   ", ResultAccepted},
      {"Ctrl+A accepts", KindText, 3, "abc", "{CtrlA}", "abc", ResultAccepted},
      {"longer start text is cut", KindText, 3, "abcdef", "{Enter}", "abc", ResultAccepted},
      {"Right past the end accepts", KindText, 2, "ab", "{Right}{Right}", "ab", ResultAccepted},
      {"Left on position 1 stays", KindText, 3, "abc", "{Left}{Left}x{Enter}", "x  ", ResultAccepted},
      {"Up returns the text so far", KindText, 3, "abc", "{Right}x{Up}", "ax ", ResultUp},
      {"Down", KindText, 3, "abc", "{Down}", "abc", ResultDown},
      {"Esc", KindWholeNumber, 3, "123", "4{Esc}", "4  ", ResultEscape},
      {"minus after a digit goes to the front", KindWholeNumber, 3, "   ", "5-{Enter}", "-5 ", ResultAccepted},
      {"minus at the last place goes to the front", KindWholeNumber, 3, "   ", "12-", "-12", ResultAccepted},
      {"second minus refused even after rubbing out", KindWholeNumber, 3, "   ", "-{Bs}{Bs}-5{Enter}", "5  ",
       ResultAccepted},
      {"point once in decimals", KindDecimal, 6, "", "1.2.5{Enter}", "1.25  ", ResultAccepted},
      {"no point in whole numbers", KindWholeNumber, 4, "", "1.5{Enter}", "15  ", ResultAccepted},
      {"letters refused in numbers", KindWholeNumber, 3, "", "a1b{Enter}", "1  ", ResultAccepted},
      {"codes above 126 refused in text", KindText, 3, "", "{#200}{#127}a{Enter}", "a  ", ResultAccepted},
      {"insert keeps the old value; pushed-out character lost", KindText, 4, "abcd", "{Ins}x{Enter}", "xabc",
       ResultAccepted},
      {"insert in the middle", KindText, 4, "abcd", "{Right}{Ins}xy{Enter}", "axyb", ResultAccepted},
      {"overwrite after the first clear goes one by one", KindText, 4, "abcd", "{End}{Home}x{Right}y{Enter}", "x y ",
       ResultAccepted},
      {"Delete pulls the rest left", KindText, 4, "abcd", "{Right}{Del}{Enter}", "acd ", ResultAccepted},
      {"Delete on the last place blanks it", KindText, 4, "abcd", "{End}{Del}{Enter}", "abc ", ResultAccepted},
      {"Backspace at 1 does nothing", KindText, 3, "abc", "{Bs}{Enter}", "abc", ResultAccepted},
      {"Backspace rubs out the character before", KindText, 4, "abcd", "{Right}{Right}{Bs}{Enter}", "acd ",
       ResultAccepted},
      {"End then typing ends on the last place", KindText, 3, "abc", "{End}z", "abz", ResultAccepted},
      {"yes/no never clears", KindYesNo, 1, "Y", "{Ins}{Ins}n", "N", ResultAccepted},
      {"other extended keys ignored", KindText, 2, "ab", "{F1}{Enter}", "ab", ResultAccepted},
      {"the field ends before later keys", KindYesNo, 1, "N", "yq", "Y", ResultAccepted, 1},
  };
  // A new host for each case keeps an unread key, such as the q of "yq", from reaching the next
  // one.
  for (const auto& c : cases) {
    ScriptedHost h;
    Program p(h);
    p.parameters = TestParameters();
    p.colors = ColorsOf(p.parameters);
    h.Type(c.keys);
    std::string text = c.start;
    const FieldResult r = EditField(p, 5, 10, c.kind, text, c.width);
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(int(h.keysLeft()), c.keysLeft) << c.what;
  }
}

TEST_F(FieldEditorTest, ShowsTheFieldInInputColoursAndEndsInNormal) {
  host.Type("ab{Enter}");
  std::string text = "xyz";
  EditField(program, 4, 17, KindText, text, 5);
  // Six characters are read for a width of 5, so column 22 (17 + 5), just past the field, is seen
  // to stay blank; its colours must be the normal ones.
  EXPECT_EQ(host.screen().Text(4, 17, 6), "ab    ");
  EXPECT_TRUE(testing::ColorsAre(host, 4, 17, 5, testing::kInputFg, testing::kInputBg));
  EXPECT_TRUE(testing::ColorsAre(host, 4, 22, 1, testing::kNormalFg, testing::kNormalBg));
  EXPECT_EQ(host.screen().foreground(), testing::kNormalFg);
}

TEST_F(FieldEditorTest, InsertModeShowsTheMarkerAtTheCursor) {
  host.Type("{Right}{Ins}");
  std::string text = "abcd";
  // No key ends the field, so the script runs out while EditField waits for one, and the exception
  // leaves the screen as it looks in insert mode. Four characters and the marker take five
  // columns. The expected literal is split because b, c and d would be read as hex digits of the
  // escape.
  EXPECT_THROW(EditField(program, 2, 1, KindText, text, 4), ScriptExhausted);
  // The marker (character 127) stands at the cursor with the rest shifted one place right.
  EXPECT_EQ(host.screen().Text(2, 1, 5),
            "a\x7f"
            "bcd");
  EXPECT_EQ(host.screen().column(), 2);
}

}  // namespace
}  // namespace vrd
