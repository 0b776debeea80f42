// vrd-audit over journals the programs wrote on the scripted host: the table and its filters,
// the lines as they are, and --verify finding every kind of edit of the journal and every drug
// changed outside it, with the exit statuses.
#include "audit/vrd_audit.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/audit_journal.h"
#include "common/drug_file.h"
#include "common/line_hash.h"
#include "inventory/stock_journal.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

using testing::Drug;

constexpr const char* kJournal = "C:\\VRD\\DAT\\AUDIT.LOG";

// What one run of the tool gave back; the status starts at -1, which no test expects, so a run
// that did not set it would fail.
struct Result {
  int status = -1;
  std::string out, err;
};

// Each test starts with two drugs and no journal. The programs and the Event helper write the
// journal, some tests then alter it or DRUGS.DAT by hand, and Audit reads the result through the
// tool's own entry point.
class VrdAuditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::InstallDrugFile(host_, dataset::BuildDrugFile({Drug("AMOXIL 250", 100, 1.25f), Drug("AMPICILLIN", 10, 2.0f)}));
  }
  Result Audit(std::vector<std::string> args) {
    // The tool gets the host's real folder behind C:\VRD\DAT, the one that kJournal names in the
    // programs' own form.
    args.insert(args.begin(), {"--data", host_.driveC() + "/VRD/DAT"});
    std::ostringstream out, err;
    Result r;
    r.status = audit::RunVrdAudit(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  // A STOCKER run: a count of AMPICILLIN to `quantity`, saved.
  void Count(int quantity) {
    // The 1 just before the quantity is a key of its own, not a digit of it: Count(50) sends 1 and
    // then 50, and the table shows a count of 50.
    testing::ProgramRun(testing::ProgramToRun::kStocker, host_,
                        "AMP{Enter}1{Enter}1" + std::to_string(quantity) + "{Enter}{Enter}{Esc}");
  }
  void Event(const std::string& kind, JsonObject fields, const std::string& user = "anna") {
    SessionFacts who{user, "/dev/pts/4", "pharmacy1", 77};
    // The session stays set on the host, so programs run after this one also run under this user.
    host_.SetSession(who);
    Program p(host_, "RXCOPY");
    p.parameters = testing::TestParameters();
    // A failed ASSERT returns from this helper only; the test that called it goes on, marked as
    // failed.
    ASSERT_TRUE(Journal(p, AuditEvent{kind, std::move(fields)}).ok());
  }
  std::string JournalText() { return host_.ReadFile(kJournal); }
  // The line ends are dropped, so a last line without one looks like the others here; WriteLines
  // puts an end after each.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    std::istringstream in(JournalText());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  void WriteLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    host_.WriteFile(kJournal, text);
  }

  ScriptedHost host_;
};

// Compares the whole output, so widths and wrapping count too. The count keeps the stock's value:
// 10 at 2 is 20, and 50 at 0.4 is 20 again. The drug name of the second event carries a terminal
// escape, and the expected row shows that none of it reaches the table.
TEST_F(VrdAuditTest, TheTableShowsEachEventOnItsRowsNewestLast) {
  Count(50);
  host_.SetToday({2026, 12, 23});
  Event("rx.view", JsonObject().Number("rx", 12345).Number("patient", 1).Number("drug", 28).DataText("name", "AMOXIL\x1b[2J"));
  const Result r = Audit({});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "When             User     Program  What\n" + std::string(79, '-') +
                "\n"
                "2026-12-22 10:15 anna     STOCKER  stock.save 29 AMPICILLIN: count 50, 10 at 2\n"
                "                                   -> 50 at 0.4\n"
                "2026-12-23 10:15 anna     RXCOPY   rx.view R/X 12345 patient 1 shown\n");
}

// One event from STOCKER and two from RXCOPY, with users, days and drugs chosen so that each
// filter picks a different set. The cases also fix how filters match: --until includes its own
// day, a drug name is found in lower case and by its beginning, a kind matches whole parts between
// dots ("stock" but not "rx.lab"), and two filters must both hold.
TEST_F(VrdAuditTest, FiltersPickTheEventsAsked) {
  Count(50);
  host_.SetToday({2026, 12, 24});
  Event("rx.label", JsonObject().Number("rx", 12345).Number("patient", 1).Number("drug", 28).DataText("name", "AMOXIL 250")
                        .Number("copies", 2).Text("outcome", "printed"), "ben");
  // This event has its drugs in a list, not in a field of its own; the case for drug 29 expects it
  // to be found all the same.
  Event("log.print", JsonObject().Objects("drugs", {JsonObject().Number("drug", 29).DataText("name", "AMPICILLIN")})
                         .Text("from", "01-01-89").Text("to", "12-24-26").Number("listed", 3).Boolean("printed", true));
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> programs;  // of the rows shown, in order
  } cases[] = {
      {{}, {"STOCKER", "RXCOPY", "RXCOPY"}},
      {{"--user", "ben"}, {"RXCOPY"}},
      {{"--since", "2026-12-23"}, {"RXCOPY", "RXCOPY"}},
      {{"--until", "12-22-2026"}, {"STOCKER"}},
      {{"--drug", "29"}, {"STOCKER", "RXCOPY"}},
      {{"--drug", "amox"}, {"RXCOPY"}},
      {{"--rx", "12345"}, {"RXCOPY"}},
      {{"--kind", "stock"}, {"STOCKER"}},
      {{"--kind", "rx.label"}, {"RXCOPY"}},
      {{"--kind", "rx.lab"}, {}},
      {{"--user", "ben", "--kind", "log"}, {}},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const Result r = Audit(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> programs;
    std::istringstream in(r.out);
    std::string line;
    // Passes over the heading and the row of dashes. After them a row that starts with a blank
    // continues the event above, so it is not counted. The program name starts at offset 26, after
    // 17 characters for the time and 9 for the user.
    std::getline(in, line), std::getline(in, line);
    while (std::getline(in, line))
      if (line[0] != ' ') programs.push_back(line.substr(26, line.find(' ', 26) - 26));
    EXPECT_EQ(programs, c.programs);
  }
}

TEST_F(VrdAuditTest, JsonGivesTheLinesAsTheyAreWithRawControlsEscaped) {
  Count(50);
  const std::string suiteLine = Lines()[0];
  std::vector<std::string> lines = Lines();
  lines.push_back(std::string("{\"kind\":\"x\x1b[31m\xc2\x9b" "1m\"}"));
  WriteLines(lines);
  const Result r = Audit({"--json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, suiteLine + "\n{\"kind\":\"x\\u001b[31m\\u009b1m\"}\n");
  // In the table the line that is not the journal's is shown as such, its text never.
  const Result table = Audit({});
  EXPECT_NE(table.out.find("?                ?        ?        line 2 cannot be read: it is not a JSON"), std::string::npos)
      << table.out;
}

// Two saves of the same drug give two lines but one drug compared, since it is its last save that
// has to agree with DRUGS.DAT.
TEST_F(VrdAuditTest, VerifyOfAJournalAsTheProgramsWroteItIsClean) {
  Count(50);
  Count(40);
  const Result r = Audit({"--verify"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "AUDIT.LOG: 2 line(s), 1 drug(s) compared with DRUGS.DAT, the chain is whole and every drug holds its last save\n");
}

// Makes one altered copy of a four-line journal for each kind of edit. The finding often names the
// line after the change, because that is where the link to the line before no longer fits.
TEST_F(VrdAuditTest, VerifyFindsEveryEditOfTheJournal) {
  for (int q : {50, 40, 30, 20}) Count(q);
  const std::vector<std::string> original = Lines();
  ASSERT_EQ(original.size(), 4u);
  auto edited = original;
  edited[1].replace(edited[1].find("\"user\":\"anna\""), 13, "\"user\":\"carl\"");
  auto removed = original;
  removed.erase(removed.begin() + 2);
  auto inserted = original;
  inserted.insert(inserted.begin() + 1, original[0]);
  auto moved = original;
  std::swap(moved[1], moved[2]);
  auto firstGone = original;
  firstGone.erase(firstGone.begin());
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::string cut;  // bytes of a last line cut short
    std::string finding;
  } cases[] = {
      {"edited", edited, "", "line 3: the chain breaks here: line 2 was edited"},
      {"removed", removed, "", "line 3: the chain breaks here"},
      {"inserted", inserted, "", "line 2: the chain breaks here"},
      {"moved", moved, "", "line 2: the chain breaks here"},
      {"first removed", firstGone, "", "line 1: the first line does not start the chain"},
      {"cut short", original, "{\"time\":\"2026", "line 5: the journal ends in the middle of this line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLines(c.lines);
    // Added after the last line end, so these bytes form a fifth line that has no end of its own.
    if (!c.cut.empty()) host_.WriteFile(kJournal, JournalText() + c.cut);
    const Result r = Audit({"--verify"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(c.finding), std::string::npos) << r.out;
  }
}

TEST_F(VrdAuditTest, VerifyNamesADrugChangedOutsideTheJournal) {
  Count(50);
  // The quantity on hand (bytes 53 to 56 of record 29) set to 99 by hand.
  std::string drugs = host_.ReadFile(testing::kDrugsPath);
  const size_t at = dataset::RecordOffset(29, 53);
  // The four bytes are a little-endian number, so 99 goes into the lowest and zeros into the rest.
  // The unit cost is left alone, which is why the finding gives 0.4 on both sides.
  drugs[at] = 99, drugs[at + 1] = 0, drugs[at + 2] = 0, drugs[at + 3] = 0;
  host_.WriteFile(testing::kDrugsPath, drugs);
  Result r = Audit({"--verify"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("DRUGS.DAT: drug 29 AMPICILLIN was changed outside the journal: DRUGS.DAT holds on hand 99, "
                       "unit cost 0.4, its last save (line 1) left on hand 50, unit cost 0.4"),
            std::string::npos)
      << r.out;
  // A save made on the changed record finds it changed since the save before.
  Count(40);
  r = Audit({"--verify"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("line 2: drug 29 AMPICILLIN was changed outside the journal: this save found on hand 99"),
            std::string::npos)
      << r.out;
}

TEST_F(VrdAuditTest, AWriteThatFailedAfterItsLineAndANewDataSetAreTakenIntoAccount) {
  Count(50);
  host_.AddFault(FileFault{FileOp::kWrite, "DRUGS.DAT", 0, 1, Status::Code::kIoError});
  // The save fails once and is left with Esc: DRUGS.DAT keeps 50.
  testing::ProgramRun(testing::ProgramToRun::kStocker, host_, "AMP{Enter}1{Enter}1" "40{Enter}{Enter}x{Esc}Y{Esc}");
  // The count of 50, the line for 40 written ahead of its save, and the line telling that this
  // save failed. Verify has to go back to 50 as the last save that holds, or it would report the
  // drug.
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Audit({"--verify"}).status, 0) << Audit({"--verify"}).out;
  // After a new data set the drugs saved before it are not compared.
  Event(kDataReplaceKind, JsonObject().Boolean("erased", true));
  // The new file no longer has the drug saved before, so a comparison with the old lines would
  // fail; 0 drugs compared shows that they were left out.
  host_.WriteFile(testing::kDrugsPath, dataset::BuildDrugFile({Drug("OTHER", 1, 1.0f)}));
  const Result r = Audit({"--verify"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("0 drug(s) compared"), std::string::npos);
}

// Keeps two outcomes apart: 2 when the tool cannot do what was asked, 1 when it ran and found
// something, as with the emptied DRUGS.DAT.
TEST_F(VrdAuditTest, WhatCannotRunEndsWithStatusTwo) {
  EXPECT_EQ(Audit({}).status, 2);
  EXPECT_NE(Audit({}).err.find("there is no journal AUDIT.LOG in"), std::string::npos);
  // From here on a journal exists, so the refusals below come from the arguments and not from a
  // missing file.
  Count(50);
  host_.WriteFile(testing::kDrugsPath, "");
  EXPECT_EQ(Audit({"--verify"}).status, 1);  // drug 29 is not in an empty DRUGS.DAT
  const struct {
    std::vector<std::string> args;
    std::string err;
  } refused[] = {
      {{"--since", "2026-02-30"}, "vrd-audit: --since needs a date as YYYY-MM-DD or MM-DD-YYYY, not '2026-02-30'"},
      {{"--rx", "12a"}, "vrd-audit: --rx needs an R/X number"},
      {{"--user"}, "vrd-audit: --user needs a value"},
      {{"--json", "--verify"}, "vrd-audit: --json and --verify do not go together"},
      {{"--verify", "--user", "anna"}, "vrd-audit: --verify checks the whole journal and takes no filter"},
      {{"--user", "a", "--user", "b"}, "vrd-audit: --user is given twice"},
  };
  for (const auto& c : refused) {
    const Result r = Audit(c.args);
    EXPECT_EQ(r.status, 2);
    // Only the beginning is compared, so further text after the message does not fail the case.
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
  }
}

}  // namespace
}  // namespace vrd
