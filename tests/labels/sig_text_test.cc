// Expanding and wrapping the directions.
#include "common/sig_text.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace vrd {
namespace {

SigDescRecord Entry(const std::string& abbreviation, int abbreviationLength, const std::string& expansion,
                    int expansionLength) {
  SigDescRecord r;
  r.Abbreviation = PadRight(abbreviation, 4);
  r.AbbreviationLength = int16_t(abbreviationLength);
  r.Expansion = PadRight(expansion, 20);
  r.ExpansionLength = int16_t(expansionLength);
  return r;
}

SigTable Table() {
  return {Entry("TAB", 3, "TAKE ONE TABLET", 15),
          Entry("PO", 2, "BY MOUTH", 8),
          Entry("Q4H", 3, "EVERY 4 HOURS", 13),
          Entry("PRN", 3, "AS NEEDED", 9),
          Entry("QD", 2, "DAILY", 5),
          Entry("QID", 3, "FOUR TIMES A DAY", 16),
          Entry("HS", 2, "AT BEDTIME", 99),  // a length beyond the field takes the whole field
          Entry("XX", -3, "NEVER", 5)};
}

TEST(ExpandSig, Cases) {
  const struct {
    const char* sig;
    const char* expanded;
  } cases[] = {
      {"TAB,PO,", "TAKE ONE TABLET BY MOUTH "},
      {"tab,Po,", "TAKE ONE TABLET BY MOUTH "},          // lower case finds upper case
      {"TAB, PO,", "TAKE ONE TABLET  PO "},              // a blank is part of the term
      {"TAB,WITH MILK,", "TAKE ONE TABLET WITH MILK "},  // unknown: as typed
      {"TAB,with milk,", "TAKE ONE TABLET with milk "},
      {"Q4H,,PRN,", "EVERY 4 HOURS, PRN "},        // " PRN" has a leading blank
      {"TAB,PO,QD", "TAKE ONE TABLET BY MOUTH "},  // no closing comma: QD lost
      {"QID,", "FOUR TIMES A DAY "},               // first match in table order
      {"HS,", "AT BEDTIME           "},
      {"", ""},
      {"NO COMMA", ""},
      {",TAB,", "NEVER TAKE ONE TABLET "},  // an empty term meets a length below 0, taken as 0
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandSig(c.sig, Table()), c.expanded) << c.sig;
  EXPECT_EQ(ExpandSig("TAB,", {}), "TAB ");
}

TEST(WrapSig, Cases) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    int width;
    int count;
    Lines lines;
  } cases[] = {
      // The first line may take W + 1 characters, its last a blank; later lines W.
      {"TAKE ONE TABLET BY MOUTH ", 15, 3, {"TAKE ONE TABLET ", "BY MOUTH ", ""}},
      {"TAKE ONE TABLET BY MOUTH ", 14, 3, {"TAKE ONE ", "TABLET BY ", "MOUTH "}},
      {"AAAA BBBB CCCC DDDD ", 9, 3, {"AAAA BBBB ", "CCCC ", "DDDD "}},
      // A word longer than the window is cut hard at W.
      {"ABCDEFGHIJKLMNOP Q ", 5, 5, {"ABCDE", "FGHIJ", "KLMNO", "P Q ", ""}},
      // Text ending without a blank: its last word is cut hard.
      {"EVERY 4 HOURS,", 20, 2, {"EVERY 4 ", "HOURS,"}},
      {"", 10, 2, {"", ""}},
      // A run of blanks as long as the window is a line of blanks and the text goes on after it.
      {"AB        CD ", 4, 4, {"AB   ", "    ", " CD ", ""}},
      {"AB     CD ", 4, 4, {"AB   ", "  ", "CD ", ""}},
      {"ABC ", 0, 2, {"", ""}},
      {"ABC ", -4, 1, {""}},
      {"ABC ", 5, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapSig(c.text, c.width, c.count), c.lines) << c.text << " / " << c.width;
}

TEST(WrapSig, WidthTwentyGivesAFirstLineOfTwentyOneAndLaterOnesOfNineteenBeforeTheirBlank) {
  const std::string text = "AAAAAAAAAAAAAAAAAAAA BBBBBBBBBBBBBBBBBBB CCCCCCCCCCCCCCCCCCCC ";
  const auto lines = WrapSig(text, 20, 3);
  EXPECT_EQ(lines[0], "AAAAAAAAAAAAAAAAAAAA ");
  EXPECT_EQ(lines[1], "BBBBBBBBBBBBBBBBBBB ");
  EXPECT_EQ(lines[2], "CCCCCCCCCCCCCCCCCCCC");
}

TEST(WrapSig, DirectionsGoOnAfterTheBlanksThatEndAStoredSig) {
  // The stored directions keep their 105 places, blanks included, before a continuation: the
  // blank run must not hold the wrap in place, or the continuation never reaches the label.
  const std::string full = PadRight("TAB,", 105) + PadRight("PO,", 28) + "QD,";
  const auto lines = WrapSig(ExpandSig(full, Table()), 20, 10);
  std::string joined;
  for (const auto& line : lines) joined += line;
  EXPECT_NE(joined.find("PO"), std::string::npos);
  EXPECT_NE(joined.find("QD"), std::string::npos);  // after blanks: kept as typed
  EXPECT_EQ(lines[0], "TAKE ONE TABLET      ");
}

TEST(SigLineCountOf, HeldToZeroToTen) {
  for (const auto& [stored, used] :
       std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {8, 8}, {10, 10}, {11, 10}, {32767, 10}}) {
    LabelLayout l;
    l.SigLineCount = int16_t(stored);
    EXPECT_EQ(SigLineCountOf(l), used) << stored;
  }
}

}  // namespace
}  // namespace vrd
