// The drug selection dialogue and the drug screen, run through STOCKER on the scripted host.
#include "common/drug_selection.h"

#include <gtest/gtest.h>

#include "common/parameters.h"
#include "common/text.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Drug;
using testing::ExpectCursor;
using testing::Row;

// The order fixes the record numbers: ABACAVIR is record 28 and ABILIFY 5MG record 29, and the
// damaged-chain test patches them by number. O'NEILS BALM is there because an apostrophe is let
// through as second character of a name.
std::string Fixture() {
  return dataset::BuildDrugFile({Drug("ABACAVIR"), Drug("ABILIFY 5MG"), Drug("O'NEILS BALM"), Drug("A-HYDROCORT")});
}

TEST(SelectDrug, NameChecksShowTheirMessages) {
  struct Case {
    const char* typed;
    // An empty message marks a name that passes the checks, so the list prompt is expected
    // instead.
    const char* message;
    // Two past the length of the message: the 49 characters of the first one leave the cursor at
    // column 51.
    int cursorColumn;
  } cases[] = {
      {"A", "Must have at least Two characters - Press any Key", 51},
      {"   ", "Must have at least Two characters - Press any Key", 51},
      {" a ", "Must have at least Two characters - Press any Key", 51},
      {"1A", "All Drug Names start with Alphabetic characters - Press any Key", 65},
      {"A1", "Non-Alphabetic second character in Name - Press any Key", 57},
      {"A.", "Non-Alphabetic second character in Name - Press any Key", 57},
      {"AD", "Drug not Found - Press any Key", 32},
      {"o'x", "", 0},  // searched normally: an empty list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new run for each name, so no message or typed text is carried over from the case before.
    testing::StockerRun run(Fixture());
    if (!*c.message) {
      ASSERT_FALSE(run.Keys(std::string(c.typed) + "{Enter}"));
      EXPECT_EQ(Row(run.host(), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
      continue;
    }
    // A key blanks the message and the name prompt comes back, empty.
    ASSERT_FALSE(run.Keys(std::string(c.typed) + "{Enter}{Snap:told}x"));
    // Taken before the x is pressed, so it holds the message; run.host() further down shows the
    // screen after that key.
    const Screen& told = run.Snap("told");
    EXPECT_EQ(Row(told, 21), c.message);
    EXPECT_TRUE(
        testing::ColorsAre(told, 21, 1, int(std::string(c.message).size()), testing::kErrorFg, testing::kErrorBg));
    ExpectCursor(told, 21, c.cursorColumn);
    // The message stands in error colours, but the current colour is already back to normal, so
    // whatever is written next does not turn out in error colours.
    EXPECT_EQ(told.foreground(), testing::kNormalFg);
    EXPECT_EQ(Row(run.host(), 21), "Press ESC to Exit");
    EXPECT_EQ(Row(run.host(), 4), "Enter Drug Name");
    // Column 17 is the first place of the name field. The x only answered the message; it must not
    // show up in the field.
    ExpectCursor(run.host(), 4, 17);
  }
}

// The outer blanks go and the case is raised before the search, so "  aBi " looks for ABI. That
// finds ABILIFY 5MG but not ABACAVIR, which shares only the first two letters.
TEST(SelectDrug, TypedNameIsUpperCasedAndTrimmed) {
  testing::StockerRun run(Fixture());
  ASSERT_FALSE(run.Keys("  aBi {Enter}"));
  EXPECT_EQ(Row(run.host(), 1), std::string(24, ' ') + " DRUG INVENTORY MAINTENANCE");
  EXPECT_EQ(Row(run.host(), 4), "Enter Drug Name ABI");
  EXPECT_TRUE(testing::ColorsAre(run.host(), 4, 17, 3, testing::kInputFg, testing::kInputBg));
  EXPECT_EQ(Row(run.host(), 6), " 1 ABILIFY 5MG");
  // An entry takes 28 columns: two for its number, a blank and 25 for the name.
  EXPECT_TRUE(testing::ColorsAre(run.host(), 6, 1, 28, testing::kInputFg, testing::kInputBg));
  EXPECT_EQ(Row(run.host(), 7), "");
  EXPECT_EQ(Row(run.host(), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
  ExpectCursor(run.host(), 23, 52);
}

// The list area, rows 6 to 20, as text: the entries at column 1 and at column 41.
std::vector<std::string> ListArea(const Screen& screen) {
  // One string for each of the 15 rows, blank rows included, so a whole page is compared at once
  // and leftovers from an earlier page show up.
  std::vector<std::string> rows;
  for (int r = 6; r <= 20; ++r) rows.push_back(Row(screen, r));
  return rows;
}

// Entry(7) is " 7 BETA 007" filled up to 28 columns: the name has 8 characters, so 17 blanks bring
// it to its 25 places. Numbers over 99 would break the two-place layout.
std::string Entry(int i) {
  char b[40];
  std::snprintf(b, sizeof b, "%2d BETA %03d", i, i);
  return std::string(b) + std::string(25 - 8, ' ');
}

// Entries run down the left column first, then down the right: Page(1) has 1 to 15 beside 16 to
// 30, and Page(31) has 31 to 45 beside 46 to 50. The limit of 50 must agree with the number of
// drugs the paging test puts in its file.
std::vector<std::string> Page(int first) {
  std::vector<std::string> rows;
  for (int r = 0; r < 15; ++r) {
    std::string left = first + r <= 50 ? Entry(first + r) : "";
    std::string right = first + 15 + r <= 50 ? Entry(first + 15 + r) : "";
    // Padding to 40 places puts the right-hand entry at column 41.
    std::string row = right.empty() ? left : vrd::PadRight(left, 40) + right;
    rows.push_back(vrd::TrimRight(row));
  }
  return rows;
}

// The script goes to page 2 and back with Enter, then tries 51, -3 and 40. Two characters fill the
// number field, so none of these needs Enter, while the single 0 does. The x answers the message
// that 51 brings up.
TEST(SelectDrug, FiftyMatchesArePagedThirtyAtATime) {
  const std::string file = dataset::BuildDrugFile(testing::NumberedDrugs("BETA", 50));
  testing::StockerRun run(file);
  // 0 is Enter on the empty field; -3 fills the field, so it is taken at once.
  ASSERT_FALSE(
      run.Keys("BE{Enter}{Snap:page 1}{Enter}{Snap:page 2}0{Enter}{Snap:page 1 again}51{Snap:beyond}"
               "x-3{Snap:negative}40"));

  EXPECT_EQ(ListArea(run.Snap("page 1")), Page(1));
  EXPECT_EQ(Row(run.Snap("page 1"), 23), "Select Drug wanted (Press Enter for more Drugs) ?");
  ExpectCursor(run.Snap("page 1"), 23, 51);

  // Entries 31 to 50 leave the page partly empty, so the list has ended and the prompt offers to
  // start again instead of going on.
  EXPECT_EQ(ListArea(run.Snap("page 2")), Page(31));
  EXPECT_EQ(Row(run.Snap("page 2"), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
  ExpectCursor(run.Snap("page 2"), 23, 52);

  EXPECT_EQ(ListArea(run.Snap("page 1 again")), Page(1));
  EXPECT_EQ(Row(run.Snap("page 1 again"), 23), "Select Drug wanted (Press Enter for more Drugs) ?");

  // Beyond the list: a message; negative: asked again without one.
  EXPECT_EQ(Row(run.Snap("beyond"), 23), "You must select one shown on the screen - Press any Key");
  ExpectCursor(run.Snap("beyond"), 23, 57);
  EXPECT_EQ(Row(run.Snap("negative"), 23), "Select Drug wanted (Press Enter for more Drugs) ?");
  EXPECT_EQ(ListArea(run.Snap("negative")), Page(1));

  // Entry 40 is not on the page shown, and is taken.
  EXPECT_EQ(Row(run.host(), 1), std::string(24, ' ') + " DRUG FILE MAINTENANCE");
  EXPECT_EQ(Row(run.host(), 6), "Drug Name:             BETA 040");
  EXPECT_EQ(Row(run.host(), 20), "Select Action Wanted  2");
}

// A page that is just full still offers more, although nothing follows. Only the next Enter finds
// the end, which gives 15 blank rows and the prompt to reshow.
TEST(SelectDrug, ExactlyThirtyMatchesEndOnAnEmptyLastPage) {
  testing::StockerRun run(dataset::BuildDrugFile(testing::NumberedDrugs("BETA", 30)));
  ASSERT_FALSE(run.Keys("BE{Enter}{Snap:list}{Enter}"));
  EXPECT_EQ(Row(run.Snap("list"), 23), "Select Drug wanted (Press Enter for more Drugs) ?");
  EXPECT_EQ(ListArea(run.host().screen()), std::vector<std::string>(15, ""));
  EXPECT_EQ(Row(run.host(), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
}

TEST(SelectDrug, UpOrEscAtAListPromptGoesBackToAnEmptyNamePrompt) {
  for (const char* key : {"{Up}", "{Esc}"}) {
    SCOPED_TRACE(key);
    // With 40 matches the first page is full, so the key is pressed at the prompt for more drugs.
    testing::StockerRun run(dataset::BuildDrugFile(testing::NumberedDrugs("BETA", 40)));
    ASSERT_FALSE(run.Keys(std::string("BE{Enter}") + key));
    EXPECT_EQ(Row(run.host(), 1), std::string(24, ' ') + " DRUG INVENTORY MAINTENANCE");
    for (int r = 6; r <= 23; ++r)
      if (r != 21) {
        EXPECT_EQ(Row(run.host(), r), "") << r;
      }
    EXPECT_EQ(Row(run.host(), 21), "Press ESC to Exit");
    EXPECT_EQ(Row(run.host(), 4), "Enter Drug Name");
    ExpectCursor(run.host(), 4, 17);
  }
}

TEST(SelectDrug, EmptyListGoesStraightToTheLastPagePrompt) {
  testing::StockerRun run(Fixture());
  // No name starts with ABX, so even 1 lies beyond the list and is refused. A single digit does
  // not fill the field and needs its Enter; the x answers the message.
  ASSERT_FALSE(run.Keys("ABX{Enter}1{Enter}{Snap:told}x"));
  EXPECT_EQ(Row(run.Snap("told"), 23), "You must select one shown on the screen - Press any Key");
  EXPECT_EQ(Row(run.host(), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
  EXPECT_EQ(ListArea(run.host().screen()), std::vector<std::string>(15, ""));
}

TEST(SelectDrug, DamagedChainIsReportedAndTheSearchStaysUsable) {
  std::string file = Fixture();
  // ABILIFY 5MG (record 29) links back to ABACAVIR (28): a loop.
  testing::PutInt16At(file, 29, 0, 28);
  testing::StockerRun run(file);
  // Back to the name prompt, and another search works.
  ASSERT_FALSE(run.Keys("ABZ{Enter}{Snap:damaged}x{Snap:list}{Esc}O'{Enter}"));
  const Screen& damaged = run.Snap("damaged");
  EXPECT_EQ(Row(damaged, 21), "Drug file damaged: name chain comes back to record 28 - Press any Key");
  EXPECT_TRUE(testing::ColorsAre(damaged, 21, 1, 10, testing::kErrorFg, testing::kErrorBg));
  ExpectCursor(damaged, 21, int(Row(damaged, 21).size()) + 2);
  // After the message the list counts as ended, hence the prompt of a last page.
  EXPECT_EQ(Row(run.Snap("list"), 23), "Select Drug wanted (Press Enter to reshow Drugs) ?");
  EXPECT_EQ(Row(run.host(), 6), " 1 O'NEILS BALM");
}

TEST(ShowDrug, PaintsTheDrugRows) {
  // ShowDrug is called directly, without STOCKER. All cases paint on this one host, so a row that
  // is not fully rewritten would show remains of the case before.
  ScriptedHost host;
  Program p(host);
  p.colors = ColorsOf(testing::TestParameters());
  struct Case {
    double ndc;
    float cost;
    char type;
    std::string ndcText, costText, row14, row15;
    char storedType;
  } cases[] = {
      {93310705, 0.5f, 'P', "0093-3107-05", "   .500", "Price Mark Up Type     P (Percentage Mark Up)",
       "Mark Up Percentage      25.000", 'P'},
      {0, 1.2345f, 'F', "0000-0000-00", "  1.234", "Price Mark Up Type     F (Fixed Amount Mark Up)",
       "Mark Up Amount           25.00", 'F'},
      {12345678901.0, 1000, 'x', "****-****-**", "*******", "Price Mark Up Type     A (Add Pro-Fee Mark Up)",
       "Pro-Fee Amount            3.50", 'A'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ndcText);
    // Decoding a blank record gives every field a value, so the ones not set below are defined
    // too.
    DrugRecord d = DecodeDrugRecord(Bytes(kDrugRecordLength, ' '));
    d.DrugName = PadRight("ZINC OXIDE", 25);
    d.Ndc = c.ndc;
    d.Strength = "20%     ";
    d.UnitOfMeasure = "GM ";
    d.UnitCost = c.cost;
    d.DrugClass = 'O';
    d.MaximumRefills = 5;
    d.QuantityOnHand = 1234567;
    d.MarkUp = 25;
    d.MarkUpType = c.type;
    ShowDrug(p, " DRUG USAGE LOG ", 31, "ZI", d, 3.5f);
    EXPECT_EQ(Row(host, 1), std::string(30, ' ') + " DRUG USAGE LOG");
    EXPECT_EQ(Row(host, 4), "Enter Drug Name ZI");
    EXPECT_EQ(Row(host, 6), "Drug Name:             ZINC OXIDE");
    EXPECT_EQ(Row(host, 7), "Drug N. D. C.:         " + c.ndcText);
    EXPECT_EQ(Row(host, 8), "Drug Strength:         20%");
    EXPECT_EQ(Row(host, 9), "Drug Unit Of Measure:  GM");
    EXPECT_EQ(Row(host, 10), "Drug Unit Cost:        " + c.costText);
    EXPECT_EQ(Row(host, 11), "Drug Class:            O");
    EXPECT_EQ(Row(host, 12), "Maximum Refills:        5");
    EXPECT_EQ(Row(host, 13), "Quantity On Hand       1234567");
    EXPECT_EQ(Row(host, 14), c.row14);
    EXPECT_EQ(Row(host, 15), c.row15);
    // ShowDrug changes the record it is given: the unknown type x is shown as A and also stored as
    // A. Callers that save the record afterwards write the changed type.
    EXPECT_EQ(d.MarkUpType, c.storedType);
    EXPECT_TRUE(testing::ColorsAre(host, 10, 24, 7, testing::kNormalFg, testing::kNormalBg));
  }
}

}  // namespace
}  // namespace vrd
