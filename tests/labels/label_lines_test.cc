// The label's lines: the placing rule, the item texts and the order of placing.
#include "labels/label_lines.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "common/sig_text.h"
#include "tools/dataset/prescription_files_builder.h"

namespace vrd {
namespace {

// Checks how the data of one prescription becomes the text lines of a label. Small helpers turn
// refill counts and label codes into text, PlaceText writes one text into one line, and
// BuildLabelLines puts the items of a layout together in a fixed order. The later tests start from
// Sample(), change places in its layout and compare whole lines, so a shift of one column shows.
// The last one asks LabelLines for single lines of a very large label.
TEST(PlaceText, Cases) {
  const struct {
    int column, length;
    const char* text;
    const char* line;
  } cases[] = {
      {1, 5, "ABC", "ABC-------"},                               // shorter than its place: the rest stays
      {3, 2, "ABC", "--AB------"},                               // cut to Length
      {8, 9, "ABCDEF", "-------ABC"},                            // cut to the room left
      {10, 1, "XYZ", "---------X"},   {1, 5, "", "----------"},  // an empty text writes nothing
      {0, 5, "ABC", "----------"},                               // no room: left out
      {-2, 5, "ABC", "----------"},   {11, 5, "ABC", "----------"},
      {2, 0, "ABC", "----------"},    {2, -4, "ABC", "----------"},
  };
  for (const auto& c : cases) {
    std::string line(10, '-');
    PlaceText(line, LabelPlace{1, int16_t(c.column), int16_t(c.length)}, c.text);
    EXPECT_EQ(line, c.line) << c.column << "," << c.length << " " << c.text;
  }
  // A line without characters has no room even at column 1, so it must neither grow nor be written
  // to.
  std::string empty;
  PlaceText(empty, LabelPlace{1, 1, 5}, "ABC");
  EXPECT_EQ(empty, "");
}

TEST(RefillTexts, AlphaRefillYesAndNo) {
  EXPECT_EQ(AuthorizedRefillsText(2, 'Y'), " 2 REFILLS");
  EXPECT_EQ(CurrentRefillText(1, 'Y'), "REFILL  1");
  EXPECT_EQ(RefillsRemainingText(2, 1, 'Y'), " 1 REFILLS REMAINING");
  // Three refills used of two authorised would be -1; the remaining count is held at 0.
  EXPECT_EQ(RefillsRemainingText(2, 3, 'Y'), " 0 REFILLS REMAINING");
  EXPECT_EQ(AuthorizedRefillsText(2, 'N'), " 2/");
  EXPECT_EQ(CurrentRefillText(1, 'N'), " 1");
  EXPECT_EQ(RefillsRemainingText(2, 1, 'N'), " 1");
  EXPECT_EQ(AuthorizedRefillsText(12, 'y'), "12/");  // only "Y" asks for words
  // The count has two places, so 100 does not fit and is shown as asterisks instead of a wrong
  // number.
  EXPECT_EQ(AuthorizedRefillsText(100, 'N'), "**/");
}

TEST(LabelCodesText, NonZeroCodesEachFollowedByABlank) {
  EXPECT_EQ(LabelCodesText({5, 0, 12, 0, 0, 0, 0, 0, 0, 0}), "5 12 ");
  EXPECT_EQ(LabelCodesText({}), "");
  EXPECT_EQ(LabelCodesText({255, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "255 1 1 1 1 1 1 1 1 1 ");
}

LabelData Sample() {
  LabelData d;
  d.prescription = dataset::SamplePrescription(12345);
  d.issueDateText = "12-22-26";
  d.patient.LastName = PadRight("DOE", 20);
  d.patient.FirstName = PadRight("JANE", 15);
  d.doctor = dataset::PrescriptionFilesBuilder::Doctor("JOHN", "SMITH", "1 MAIN", "", "555", "REG");
  d.layout.LinesPerLabel = 6;
  d.layout.LabelWidth = 20;
  return d;
}

std::vector<std::string> Lines(const LabelData& d, char alpha = 'N') {
  ParameterRecord p;
  p.AlphaRefill = alpha;
  return BuildLabelLines(d, p);
}

TEST(BuildLabelLines, LaterItemsOverwriteEarlierOnesAndShortTextsLeaveTheirPlace) {
  LabelData d = Sample();
  d.layout.PatientName[0] = {1, 1, 20};  // "DOE, JANE      ..."
  d.layout.RxNumber[0] = {1, 1, 6};      // placed before the name: overwritten
  d.layout.AuthorizedRefills = {2, 1, 10};
  d.layout.CurrentRefill = {2, 1, 5};  // " 1" over " 2/": the "/" stays
  d.layout.Strength[2] = {2, 12, 8};
  d.layout.DrugName[1] = {0, 1, 20};  // line 0: never printed
  d.layout.Price[0] = {7, 1, 20};     // beyond LinesPerLabel
  d.layout.PharmacistInitials[1] = {3, 19, 3};
  const auto lines = Lines(d);
  // ASSERT stops the test here on a wrong count, since the checks below index into the vector.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "DOE, JANE           ");
  EXPECT_EQ(lines[1], " 1/        250MG    ");
  // The initials "ABC" start at column 19 of a line of 20, so only two of their three places exist
  // and the C is lost.
  EXPECT_EQ(lines[2], "                  AB");
  for (int i = 3; i < 6; ++i) EXPECT_EQ(lines[size_t(i)], std::string(20, ' '));
}

// The name text is the surname, a comma, a blank and the first name. Nineteen letters and the
// comma fill the 20 places, so JANE is cut off although the label itself is 30 wide.
TEST(BuildLabelLines, PatientPlaceOfTwentyWithANineteenLetterSurnameShowsTheCommaOnly) {
  LabelData d = Sample();
  d.patient.LastName = PadRight("ABCDEFGHIJKLMNOPQRS", 20);
  d.layout.LabelWidth = 30;
  d.layout.PatientName[0] = {1, 1, 20};
  EXPECT_EQ(Lines(d)[0], "ABCDEFGHIJKLMNOPQRS," + std::string(10, ' '));
}

TEST(BuildLabelLines, DirectionBlockFromLineThreeWithFourLinesOnAFiveLineLabel) {
  LabelData d = Sample();
  d.layout.LinesPerLabel = 5;
  d.layout.SigFirstLine = 3;
  d.layout.SigLineCount = 4;
  d.layout.SigColumn = 2;
  d.layout.SigWidth = 6;
  d.layout.PharmacistInitials[0] = {4, 6, 3};  // placed after the directions
  d.sigLines = {"ONE   X", "TWO", "THREE", "FOUR"};
  const auto lines = Lines(d);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], std::string(20, ' '));
  EXPECT_EQ(lines[2], " ONE                ");
  EXPECT_EQ(lines[3], " TWO ABC            ");
  EXPECT_EQ(lines[4], " THREE              ");
}

TEST(BuildLabelLines, WidthZeroGivesEmptyLinesAndNoLinesBelowOne) {
  LabelData d = Sample();
  d.layout.LabelWidth = 0;
  d.layout.RxNumber[0] = {1, 1, 6};
  EXPECT_EQ(Lines(d), std::vector<std::string>(6, ""));
  // A negative width must count as 0; taken as a string length it would become a huge unsigned
  // number.
  d.layout.LabelWidth = -5;
  EXPECT_EQ(Lines(d), std::vector<std::string>(6, ""));
  d.layout.LinesPerLabel = 0;
  EXPECT_TRUE(Lines(d).empty());
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

// A damaged layout can ask for 32767 lines of 32767 characters: the label is built line by
// line as it is printed, never held whole, and the lines are still what the layout says.
TEST(LabelLines, AHugeLayoutIsBuiltOneLineAtATime) {
  LabelData d = Sample();
  d.layout.LinesPerLabel = 32767;
  d.layout.LabelWidth = 32767;
  // Six places from column 32762 end exactly at 32767, the last column.
  d.layout.RxNumber[0] = {32767, 32762, 6};
  d.layout.SigFirstLine = 32766;
  // First line plus count is 32768, one more than 16 bits with a sign can hold, so the end of the
  // block must be worked out in a wider type.
  d.layout.SigLineCount = 2;
  d.layout.SigColumn = 1;
  d.layout.SigWidth = 10;
  d.sigLines = {"FIRST", "SECOND"};
  const LabelLines label(d, ParameterRecord{});
  EXPECT_EQ(label.count(), 32767);
  const std::string last = label.Line(32767);
  EXPECT_EQ(last.size(), 32767u);
  EXPECT_EQ(last.substr(0, 6), "SECOND");
  EXPECT_EQ(last.substr(32761), " 12345");
  EXPECT_EQ(label.Line(32766).substr(0, 5), "FIRST");
}

}  // namespace
}  // namespace vrd
