// Whole runs of DISPLOG on the scripted host: the drugs, the range, the scan, the printed log.
#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/test_support.h"
#include "tests/support/log_fixture.h"
#include "usagelog/displog.h"

namespace vrd::testing {
namespace {

// Amoxicillin 250MG and warfarin, the whole default range, Enter at both dates.
const std::string kTwoDrugsDefaultRange =
    LogFixture::PickDrug("AM", 1) + "Y" + LogFixture::PickDrug("WA", 1) + "{Enter}" + "{Enter}{Enter}";

class DispLogRun : public ::testing::Test {
 protected:
  LogFixture f;
  Outcome outcome;

  void Run(const std::string& keys) {
    outcome = f.Run(keys).outcome().value_or(Outcome{});
    EXPECT_EQ(f.host.keysLeft(), 0u);
  }
  bool BackAtLauncher() { return f.BackAtLauncher(outcome); }
};

// Lines of the printed log with their trailing blanks cut, for comparing with expected text.
std::vector<std::string> Trimmed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(TrimRight(l));
  return out;
}

TEST_F(DispLogRun, PrintsTheLogOfTwoDrugs) {
  // Found: five amoxicillin (both ends of the range, fills out of order, a date of 2005) and
  // two warfarin.
  f.Add(f.Rx(100, kAmoxicillin250, 890101, 2, 0, 1));
  f.Add(f.Rx(99, kAmoxicillin250, 990615, 2, 0, 2));
  f.Add(f.Rx(100, kAmoxicillin250, 261222, 2, 2, 1));
  f.Add(f.Rx(7, kWarfarin, 201130, 1, 0, 2));
  f.Add(f.Rx(100, kAmoxicillin250, 150310, 2, 1, 1));
  f.Add(f.Rx(5, kAmoxicillin250, 50105, 0, 0, 3));
  f.Add(f.Rx(123456, kWarfarin, 891231, 11, 10, 3));
  // Left out: void, before and after the range, the name changed, another number with the
  // same name, a patient whose index entry is 0, other drugs.
  f.files.AddVoided(f.Rx(50, kAmoxicillin250, 100101));
  f.Add(f.Rx(51, kAmoxicillin250, 881231));
  f.Add(f.Rx(52, kAmoxicillin250, 261223));
  PrescriptionRecord renamed = f.Rx(53, kAmoxicillin250, 100101);
  renamed.DrugName = PadRight("AMOXICILLIN 250 MG", 25);
  f.Add(renamed);
  PrescriptionRecord otherNumber = f.Rx(54, kAmoxicillin250, 100101);
  otherNumber.DrugNumber = kAmoxicillin500;
  f.Add(otherNumber);
  f.Add(f.Rx(55, kWarfarin, 100101, 2, 0, 4));
  for (int i = 0; i < 20; ++i) f.Add(f.Rx(200 + i, i % 2 ? kAtenolol : kAmoxicillin500, 100101));

  Run(kTwoDrugsDefaultRange + " ");

  EXPECT_TRUE(BackAtLauncher());
  EXPECT_EQ(Row(f.host, 4), " SELECTED DRUG LIST        # RX FOUND");
  EXPECT_EQ(Row(f.host, 5), "AMOXICILLIN 250MG                   5");
  EXPECT_EQ(Row(f.host, 6), "WARFARIN 5MG                        2");
  EXPECT_EQ(Row(f.host, 16), "DRUG USE LOG BEGINS ON 01-01-89 AND ENDS ON 12-22-26");
  EXPECT_TRUE(ColorsAre(f.host, 4, 1, 37, kTitleFg, kTitleBg));

  const std::vector<std::string> expected = {
      "                                DRUG USAGE LOG",
      "                   DRUG USAGE BETWEEN 01-01-89 AND 12-22-26          PAGE:   1",
      "   FOR THESE DRUGS      # RX FOUND",
      " 1 AMOXICILLIN 250MG             5",
      " 2 WARFARIN 5MG                  2",
      "",
      "RX NUMB REFIL  ISSUED DRUG NAME                 STRENGTH MFG  UNTS RPH",
      "        PATIENT NAME                        DOCTOR NAME",
      "",
      "     5  0/ 0 01-05-05 AMOXICILLIN 250MG         10MG     TEV     5 JQP",
      "        ANA MARIA LOPEZ                     DR JANE ROE",
      "     7  1/ 0 11-30-20 WARFARIN 5MG              10MG     TEV     7 JQP",
      "        JOHN O'BRIEN                        DR JANE ROE",
      "    99  2/ 0 06-15-99 AMOXICILLIN 250MG         10MG     TEV    99 JQP",
      "        JOHN O'BRIEN                        DR JANE ROE",
      "   100  2/ 0 01-01-89 AMOXICILLIN 250MG         10MG     TEV   100 JQP",
      "        MARY SMITH                          DR JANE ROE",
      "   100  2/ 1 03-10-15 AMOXICILLIN 250MG         10MG     TEV   100 JQP",
      "        MARY SMITH                          DR JANE ROE",
      "   100  2/ 2 12-22-26 AMOXICILLIN 250MG         10MG     TEV   100 JQP",
      "        MARY SMITH                          DR JANE ROE",
      "123456 11/10 12-31-89 WARFARIN 5MG              10MG     TEV   456 JQP",
      "        ANA MARIA LOPEZ                     DR JANE ROE",
  };
  const std::vector<std::string> printed = PrintedLines(f.host.printed());
  EXPECT_EQ(f.host.printed().substr(0, 1), std::string(1, '\0'));
  EXPECT_EQ(Trimmed(printed), expected);
  EXPECT_EQ(printed[0].size(), 80u);
  EXPECT_EQ(printed[5], " ");
  EXPECT_EQ(printed[9].size(), 80u);
  EXPECT_EQ(printed[10].size(), 80u);

  EXPECT_FALSE(f.host.FileExists("PRESCIDX.UNS"));
  EXPECT_FALSE(f.host.FileExists("PRESCIDX.SRT"));
  EXPECT_EQ(f.host.ReadFile(f.DataFile("DRUSELOG.WRK")).size(), 7 * 132u);
}

}  // namespace
}  // namespace vrd::testing

namespace vrd::testing {
namespace {

// Page 1 with one drug holds 27 prescriptions; the 28th starts page 2 with its own header.
TEST(DispLogPages, TwentyEighthPrescriptionStartsPageTwo) {
  LogFixture f;
  for (int i = 1; i <= 28; ++i) f.Add(f.Rx(i, kAmoxicillin250, 100101));
  f.Run(LogFixture::PickDrug("AM", 1) + "{Enter}{Enter}{Enter} ");
  const std::vector<std::string> lines = PrintedLines(f.host.printed());
  ASSERT_EQ(lines.size(), 8u + 27 * 2 + 6u + 2u);
  const size_t page2 = 8 + 27 * 2;
  EXPECT_EQ(lines[page2 - 2].substr(0, 6), "    27");
  EXPECT_EQ(TrimRight(lines[page2]), "                                DRUG USAGE LOG");
  EXPECT_EQ(lines[page2 + 1].substr(69), "PAGE:   2  ");
  EXPECT_EQ(lines[page2 + 2], " ");
  EXPECT_EQ(lines[page2 + 6].substr(0, 6), "    28");
}

// The whole run, on one processor and on four: the scan takes threads on the second, and the
// counts, the work file and the printed log are the same byte for byte.
TEST(DispLogThreads, TheLogIsTheSameOnOneProcessorAndOnFour) {
  struct RunResult {
    std::string printed, work, counts;
    int threadsStarted = 0;
  };
  const auto runOn = [](int processors) {
    LogFixture f;
    const int16_t drugs[] = {kAmoxicillin250, kAtenolol, kWarfarin, kAmoxicillin500};
    for (int i = 0; i < 20000; ++i) {
      const int16_t drug = i % 10 == 0 ? kAmoxicillin250 : i % 10 == 5 ? kWarfarin : drugs[(i / 10) % 4 == 0 ? 1 : 3];
      f.Add(f.Rx(1000 + (i * 7919) % 60000, drug, 100101 + i % 28, 2, int16_t(i % 3), int16_t(1 + i % 3)));
    }
    f.WriteFiles();
    f.host.scriptedThreads().SetProcessorsAllowed(processors);
    f.Run(kTwoDrugsDefaultRange + " ");
    return RunResult{f.host.printed(), f.host.ReadFile(f.DataFile("DRUSELOG.WRK")),
                   Row(f.host, 5) + "|" + Row(f.host, 6), f.host.scriptedThreads().started()};
  };
  const RunResult alone = runOn(1);
  const RunResult four = runOn(4);
  EXPECT_EQ(alone.threadsStarted, 0);
  EXPECT_EQ(four.threadsStarted, 3);
  EXPECT_EQ(alone.counts, "AMOXICILLIN 250MG                2000|WARFARIN 5MG                     2000");
  EXPECT_EQ(four.counts, alone.counts);
  EXPECT_EQ(alone.work.size(), 4000u * 132);
  EXPECT_TRUE(four.work == alone.work);
  EXPECT_GT(alone.printed.size(), 4000u * 100);
  EXPECT_TRUE(four.printed == alone.printed);
}

}  // namespace
}  // namespace vrd::testing
