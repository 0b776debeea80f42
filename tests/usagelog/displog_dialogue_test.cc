// DISPLOG's set-up on the scripted host: the drug list and the date range.
#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/test_support.h"
#include "tests/support/log_fixture.h"

namespace vrd::testing {
namespace {

// Amoxicillin 250MG, then warfarin; the keys end at the beginning date.
const std::string kTwoDrugs = LogFixture::PickDrug("AM", 1) + "Y" + LogFixture::PickDrug("WA", 1) + "{Enter}";

class DispLogSetUp : public ::testing::Test {
 protected:
  LogFixture f;
  // A prescription on each side of the turn of the century and two just outside.
  void AddCenturyPrescriptions() {
    f.Add(f.Rx(1, kAmoxicillin250, 991130));
    f.Add(f.Rx(2, kAmoxicillin250, 991201));
    f.Add(f.Rx(3, kAmoxicillin250, 991231));
    f.Add(f.Rx(4, kWarfarin, 115));
    f.Add(f.Rx(5, kWarfarin, 131));
    f.Add(f.Rx(6, kWarfarin, 201));
  }
  // The first column (R/X number) of the printed prescriptions.
  std::vector<std::string> PrintedRxNumbers() {
    std::vector<std::string> out;
    for (const std::string& line : PrintedLines(f.host.printed()))
      if (line.size() == 80 && line.substr(12, 10).find('-') != std::string::npos)
        out.push_back(Trim(line.substr(0, 6)) + " " + line.substr(13, 8));
    return out;
  }
  std::string RangeLine() {
    for (const std::string& line : PrintedLines(f.host.printed()))
      if (line.find("DRUG USAGE BETWEEN") != std::string::npos) return Trim(line.substr(0, 60));
    return "";
  }
};

TEST_F(DispLogSetUp, SidePanelListsTheDrugsChosen) {
  f.Run(kTwoDrugs + "{Up}", true);  // back from the dates to a fresh name prompt
  EXPECT_TRUE(f.ranOut);
  EXPECT_EQ(f.host.screen().Text(4, 50, 20), " SELECTED DRUG LIST ");
  EXPECT_TRUE(ColorsAre(f.host, 4, 50, 20, kTitleFg, kTitleBg));
  EXPECT_EQ(f.host.screen().Text(5, 50, 25), FixtureDrugName(kAmoxicillin250));
  EXPECT_EQ(f.host.screen().Text(6, 50, 25), FixtureDrugName(kWarfarin));
  EXPECT_TRUE(ColorsAre(f.host, 5, 50, 25, kNormalFg, kNormalBg));
  EXPECT_EQ(TrimRight(f.host.screen().Text(4, 1, 16)), "Enter Drug Name");
}

TEST_F(DispLogSetUp, DatePromptsShowTheDefaults) {
  f.Run(kTwoDrugs + "{Enter}", true);
  EXPECT_EQ(Row(f.host, 17), "ENTER BEGINNING DATE OF LOG  01-01-89     ENDING DATE 12-22-26");
  EXPECT_EQ(Row(f.host, 20).substr(0, 14), "Correct Drug ?");  // the last drug's prompts stay
}

// Where each way of leaving a date field leads: the field that is asked next, and the date it
// shows.
TEST_F(DispLogSetUp, EachWayOutOfADateFieldLeadsOn) {
  struct Case {
    const char* keys;  // after the beginning date has come up
    int column;        // of the field asked next
    const char* shown;
  } cases[] = {
      {"{Down}", 30, "01-01-89"},          // the beginning date again
      {"02-02-0{Down}", 30, "01-01-89"},   // what was typed is dropped
      {"02-02-02{Down}", 55, "12-22-26"},  // the ending date again
      {"02-02-0212-01{Down}", 55, "12-22-26"},
      {"02-02-02{Up}", 30, "02-02-02"},  // back to the beginning, as accepted
      {"02-02-0212-01{Up}", 30, "02-02-02"},
  };
  for (const Case& c : cases) {
    LogFixture g;
    g.Run(kTwoDrugs + c.keys, true);
    SCOPED_TRACE(c.keys);
    EXPECT_TRUE(g.ranOut);
    EXPECT_EQ(g.host.screen().row(), 17);
    EXPECT_EQ(g.host.screen().column(), c.column);
    EXPECT_EQ(g.host.screen().Text(17, c.column, 8), c.shown);
  }
}

TEST_F(DispLogSetUp, AnotherDrugClearsRowsFiveToTwentyThree) {
  f.Run(LogFixture::PickDrug("AM", 1) + "Y", true);
  EXPECT_EQ(TrimRight(f.host.screen().Text(4, 1, 49)), "Enter Drug Name");
  for (int row = 5; row <= 23; ++row) {
    if (row == 21) continue;  // "Press ESC to Exit" of the name prompt
    EXPECT_EQ(TrimRight(f.host.screen().Text(row, 1, 49)), "") << "row " << row;
  }
  EXPECT_EQ(Row(f.host, 21), "Press ESC to Exit");
  EXPECT_EQ(f.host.screen().Text(5, 50, 25), FixtureDrugName(kAmoxicillin250));
}

TEST_F(DispLogSetUp, TextWithoutTwoDashesIsRefused) {
  f.Run(kTwoDrugs + "010189{Enter}", true);
  EXPECT_EQ(Row(f.host, 19), "BEGINNING DATE FORMAT IS 'MM-DD-YY'");
  EXPECT_TRUE(ColorsAre(f.host, 19, 1, 35, kErrorFg, kErrorBg));
  EXPECT_EQ(f.host.screen().Text(17, 30, 8), "01-01-89");  // asked again, the date unchanged
  EXPECT_EQ(f.host.screen().Text(17, 43, 12), "            ");

  LogFixture g;
  g.Run(kTwoDrugs + "{Enter}12-2226{Enter}", true);
  EXPECT_EQ(Row(g.host, 19), "ENDING DATE FORMAT IS 'MM-DD-YY'");
  EXPECT_EQ(g.host.screen().Text(17, 55, 8), "12-22-26");
}

TEST_F(DispLogSetUp, EndBeforeBeginningIsRefusedAndTheBeginningAskedAgain) {
  const auto run = f.Run(kTwoDrugs + "06-01-2005-31-20{Snap:refused} ", true);  // eight characters end a field
  const Screen& refused = run.Snap("refused");
  EXPECT_EQ(Row(refused, 19), "ENDING DATE IS BEFORE BEGINNING DATE - PRESS ANY KEY");
  EXPECT_TRUE(ColorsAre(refused, 19, 1, 53, kErrorFg, kErrorBg));

  EXPECT_EQ(Row(f.host, 19), "");
  EXPECT_EQ(f.host.screen().row(), 17);
  EXPECT_EQ(f.host.screen().column(), 30);
  EXPECT_EQ(f.host.screen().Text(17, 30, 8), "06-01-20");
  EXPECT_EQ(f.host.screen().Text(17, 55, 8), "05-31-20");
}

TEST_F(DispLogSetUp, EscKeepsTheDatesInForce) {
  AddCenturyPrescriptions();
  // Something keyed, then Esc: the defaults stay.
  f.Run(kTwoDrugs + "02-02-0{Esc} ", false);
  EXPECT_EQ(RangeLine(), "DRUG USAGE BETWEEN 01-01-89 AND 12-22-26");
  EXPECT_EQ(PrintedRxNumbers().size(), 6u);

  LogFixture g;
  g.Add(g.Rx(1, kAmoxicillin250, 991231));
  g.Add(g.Rx(2, kAmoxicillin250, 200601));
  g.Run(kTwoDrugs + "06-01-2007-0{Esc} ");
  EXPECT_EQ(Trim(g.host.screen().Text(16, 1, 60)), "DRUG USE LOG BEGINS ON 06-01-20 AND ENDS ON 12-22-26");
  EXPECT_EQ(Row(g.host, 5), "AMOXICILLIN 250MG                   1");
}

TEST_F(DispLogSetUp, RangeAcrossTheCenturyFindsBothSides) {
  AddCenturyPrescriptions();
  const auto outcome = f.Run(kTwoDrugs + "12-01-9901-31-00 ");
  EXPECT_TRUE(f.BackAtLauncher(outcome));
  EXPECT_EQ(RangeLine(), "DRUG USAGE BETWEEN 12-01-99 AND 01-31-00");
  EXPECT_EQ(PrintedRxNumbers(), (std::vector<std::string>{"2 12-01-99", "3 12-31-99", "4 01-15-00", "5 01-31-00"}));
  EXPECT_EQ(Row(f.host, 5), "AMOXICILLIN 250MG                   2");
  EXPECT_EQ(Row(f.host, 6), "WARFARIN 5MG                        2");
}

TEST_F(DispLogSetUp, UpAtTheNamePromptEndsOrGoesOn) {
  const auto empty = f.Run("{Up}");
  EXPECT_TRUE(f.BackAtLauncher(empty));
  EXPECT_EQ(f.host.printed(), "");

  LogFixture g;
  const auto escaped = g.Run(LogFixture::PickDrug("AM", 1) + "Y{Esc}");
  EXPECT_TRUE(g.BackAtLauncher(escaped));
  EXPECT_FALSE(g.host.FileExists("PRESCIDX.UNS"));
}

TEST_F(DispLogSetUp, RefusedAndRepeatedDrugsAreNotAdded) {
  f.Add(f.Rx(1, kAmoxicillin250, 100101));
  f.Add(f.Rx(2, kAmoxicillin500, 100101));
  // "N" at "Correct Drug ?" for amoxicillin 500MG; amoxicillin 250MG twice; then Up.
  const std::string keys = "AM{Enter}2{Enter}N" + LogFixture::PickDrug("AM", 1) + "Y" + LogFixture::PickDrug("AM", 1);
  const auto run = f.Run(keys + "{Snap:repeated} {Up}{Enter}{Enter} ");
  const Screen& repeated = run.Snap("repeated");
  EXPECT_EQ(Row(repeated, 20), "This Drug has already been included - Press Any Key");
  EXPECT_TRUE(ColorsAre(repeated, 20, 1, 52, kErrorFg, kErrorBg));

  std::vector<std::string> summary;
  for (const std::string& line : PrintedLines(f.host.printed()))
    if (line.size() == 34) summary.push_back(line);
  EXPECT_EQ(summary,
            (std::vector<std::string>{"   FOR THESE DRUGS      # RX FOUND", " 1 AMOXICILLIN 250MG             1"}));
}

TEST_F(DispLogSetUp, TenDrugsAtMost) {
  const std::pair<const char*, int> picks[] = {{"AM", 1}, {"AM", 2}, {"AM", 3}, {"AT", 1}, {"CE", 1},
                                               {"DI", 1}, {"IB", 1}, {"IB", 2}, {"PE", 1}, {"PR", 1}};
  std::string keys;
  for (const auto& [letters, place] : picks) keys += LogFixture::PickDrug(letters, place) + "Y";
  keys.pop_back();  // after the tenth drug the dates come at once
  f.Add(f.Rx(1, kWarfarin, 100101));
  const auto run =
      f.Run(keys + "{Snap:dates}{Up}" + LogFixture::PickDrug("PR", 2) + "{Snap:eleventh} {Up}{Enter}{Enter} ");
  EXPECT_EQ(Row(run.Snap("dates"), 17), "ENTER BEGINNING DATE OF LOG  01-01-89");
  EXPECT_EQ(Row(run.Snap("dates"), 22), "");  // no "Include another DRUG in this log ?"

  // Back from the dates, an eleventh drug is refused; the log goes ahead with the ten.
  EXPECT_EQ(Row(run.Snap("eleventh"), 20), "The log already holds ten drugs, the most it can take - Press any Key");

  EXPECT_TRUE(f.BackAtLauncher(run));
  EXPECT_EQ(Row(f.host, 14), "PREDNISONE 10MG                     0");
  EXPECT_EQ(f.host.printed(), "");
}

}  // namespace
}  // namespace vrd::testing
