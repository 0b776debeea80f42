// vrd-export of the sample set against the programs' own reading of the same records: every
// drug and every prescription field against the suite's codecs, and a selection of them against
// the screens of STOCKER and RXCOPY themselves (the odd cases among them: voided fills, a
// patient no longer in the index, a doctor of another name, directions over several records).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "common/date_text.h"
#include "common/drug_record.h"
#include "common/mask_format.h"
#include "common/parameter_record.h"
#include "common/number_text.h"
#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "common/text.h"
#include "tests/datacheck/check_fixture.h"
#include "tests/datacheck/damage_cases.h"
#include "tests/export/export_fixture.h"
#include "tests/support/drug_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/rx_fixture.h"
#include "tests/support/test_support.h"

namespace vrd::testing {
namespace {

// Records are numbered from 1, so record n takes the bytes from (n - 1) * length up to n * length:
// record 3 of a file with 100-byte records is bytes 200 to 299. The number must lie within the
// file, as nothing here checks it.
Bytes RecordAt(const std::string& file, size_t length, int64_t n) {
  return Bytes(file.begin() + long(size_t(n - 1) * length), file.begin() + long(size_t(n) * length));
}

// The division drops an incomplete record at the end of the file.
int64_t RecordsIn(const std::string& file, size_t length) { return int64_t(file.size() / length); }

// NULL is returned as a marker text, so that it cannot pass for an empty string in a comparison.
// The reference points into the row or to the static marker, so the row must outlive it. A column
// name that does not exist throws.
const std::string& Text(const std::map<std::string, Cell>& row, const std::string& column) {
  static const std::string kNull = "<NULL>";
  const Cell& c = row.at(column);
  return c ? *c : kNull;
}

// Unlike Text, this throws on NULL, so a missing number fails the test instead of being read as 0.
int64_t Int(const std::map<std::string, Cell>& row, const std::string& column) {
  return std::stoll(row.at(column).value());
}

// An exported figure through a mask, as the programs show their number text: they write no "0"
// before the point of a figure below 1 (.083), the export does (0.083).
std::string Shown(std::string_view mask, const std::string& figure) {
  std::string text = figure;
  // "0.083" becomes ".083" here and "-0.25" becomes "-.25" in the next step. A plain "0" and
  // figures such as "10.5" stay as they are, because the point must follow the leading zero
  // directly.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return FormatMask(mask, text);
}

// The MM-DD-YY the programs show for an exported ISO date.
std::string ShownDate(const Cell& iso) {
  if (!iso) return "";
  // "1998-07-04" gives "07-04-98": month from position 5, day from 8 and the last two digits of
  // the year from 2.
  return iso->substr(5, 2) + "-" + iso->substr(8, 2) + "-" + iso->substr(2, 2);
}

// The export is run once for the whole suite and its results are shared through the static
// members. The tests only read them, so they can run in any order.
class SampleExportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TemporaryFolder("vrd-export-sample");
    // The same bytes are written to the data folder and kept in memory, so the tests decode
    // exactly the records that the export was given.
    files_ = new DataFiles(WithSettings(SampleFiles()));
    const std::string data = (folder_->path() / "data").string();
    std::filesystem::create_directory(data);
    WriteDataFolder(data, *files_);
    // Database and CsvFolder build their paths from folder_, so it has to be set before this line.
    // The status is not checked here; the first test reports it.
    run_ = new ExportRun(RunExport({"--data", data, "--sqlite", Database(), "--csv", CsvFolder()}));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete files_;
    delete folder_;
  }
  static std::string Database() { return (folder_->path() / "out.db").string(); }
  static std::string CsvFolder() { return (folder_->path() / "csv").string(); }
  static const std::string& File(const std::string& name) { return files_->at(name); }

  static TemporaryFolder* folder_;
  static DataFiles* files_;
  static ExportRun* run_;
};
TemporaryFolder* SampleExportTest::folder_ = nullptr;
DataFiles* SampleExportTest::files_ = nullptr;
ExportRun* SampleExportTest::run_ = nullptr;

TEST_F(SampleExportTest, IsWrittenWholeWithNothingDamaged) {
  EXPECT_EQ(run_->status, 0) << run_->err;
  EXPECT_EQ(run_->err, "");
  EXPECT_EQ(Query(Database(), "PRAGMA integrity_check"), (Rows{{"ok"}}));
  // SQLite gives one row for each reference without a target, so an empty result means that every
  // foreign key holds.
  EXPECT_EQ(Query(Database(), "PRAGMA foreign_key_check"), Rows{});
  EXPECT_EQ(Query(Database(), "SELECT count(*) FROM damage"), (Rows{{"0"}}));
  // Nothing of the work is left beside the outputs.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder_->path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"csv", "data", "out.db"}));
}

TEST_F(SampleExportTest, EveryDrugFieldIsTheRecordsAsTheCodecReadsIt) {
  const auto drugs = TableByRecord(Database(), "drugs");
  const std::string& file = File("DRUGS.DAT");
  // The records before kFirstDrugRecord are not exported as drugs and are taken off the count.
  // This is asserted first because the loop below only visits rows that were exported and would
  // not notice a missing one.
  ASSERT_EQ(int64_t(drugs.size()), RecordsIn(file, kDrugRecordLength) - (kFirstDrugRecord - 1));
  for (const auto& [n, row] : drugs) {
    SCOPED_TRACE("drug record " + std::to_string(n));
    const DrugRecord d = DecodeDrugRecord(RecordAt(file, kDrugRecordLength, n));
    EXPECT_EQ(Text(row, "drug_name"), TrimRight(d.DrugName));
    EXPECT_EQ(Int(row, "next_drug"), d.NextDrug);
    EXPECT_EQ(Int(row, "ndc"), int64_t(d.Ndc));
    EXPECT_EQ(Text(row, "strength"), TrimRight(d.Strength));
    EXPECT_EQ(Text(row, "unit_of_measure"), TrimRight(d.UnitOfMeasure));
    // The decimal is exact: read back as a single it is the stored value, bit for bit.
    EXPECT_EQ(float(ValueOfText(Text(row, "unit_cost"))), d.UnitCost) << Text(row, "unit_cost");
    // The scaled column is recomputed from the exported decimal: 3.438 gives 34380. Rounding to
    // the nearest whole number absorbs the small binary error of the multiplication.
    EXPECT_EQ(Int(row, "unit_cost_e4"), std::llround(double(ValueOfText(Text(row, "unit_cost"))) * 10000));
    EXPECT_EQ(Int(row, "quantity_on_hand"), d.QuantityOnHand);
    EXPECT_EQ(Int(row, "maximum_refills"), d.MaximumRefills);
    EXPECT_EQ(float(ValueOfText(Text(row, "mark_up"))), d.MarkUp);
    EXPECT_EQ(Text(row, "mark_up_type"), std::string(1, d.MarkUpType));
    // A blank class is expected as an empty string, whereas the mark-up type above is expected as
    // its single character, blank or not.
    EXPECT_EQ(Text(row, "drug_class"), TrimRight(std::string(1, d.DrugClass)));
    EXPECT_EQ(Text(row, "mfg"), TrimRight(d.Mfg));
    // The columns are numbered from 1 and the array from 0, so label_code_1 is LabelCodes[0].
    for (size_t i = 0; i < kLabelCodeCount; ++i)
      EXPECT_EQ(Int(row, "label_code_" + std::to_string(i + 1)), d.LabelCodes[i]);
  }
}

TEST_F(SampleExportTest, QuantityAndUnitCostAreWhatStockerShows) {
  const auto drugs = TableByRecord(Database(), "drugs");
  int shown = 0;
  // Takes every 37th drug, as each one costs a full program run. The step is cut to what is left,
  // since advancing an iterator past the end is undefined: of 100 drugs it visits those at offsets
  // 0, 37 and 74, then moves the last 26 to the end.
  for (auto it = drugs.begin(); it != drugs.end(); std::advance(it, std::min<long>(37, std::distance(it, drugs.end())))) {
    const auto& row = it->second;
    SCOPED_TRACE(Text(row, "drug_name"));
    // Names are unique in the sample: the first of the list is the drug typed in full.
    StockerRun stocker(File("DRUGS.DAT"));
    stocker.Keys(Text(row, "drug_name") + "{Enter}1{Enter}{Snap:drug}");
    const Screen& drug = stocker.Snap("drug");
    // Makes sure that the screen shows the drug asked for before its figures are compared;
    // otherwise the later mismatches would be misleading.
    ASSERT_NE(Row(drug, 4).find(Text(row, "drug_name")), std::string::npos) << drug.Dump();
    const std::string cost = Shown("###.###", Text(row, "unit_cost"));
    const std::string quantity = Masked("#######", int(Int(row, "quantity_on_hand")));
    EXPECT_NE(Row(drug, 10).find(cost), std::string::npos) << Row(drug, 10) << " / " << cost;
    EXPECT_NE(Row(drug, 13).find(quantity), std::string::npos) << Row(drug, 13) << " / " << quantity;
    ++shown;
  }
  // Guards against a loop that checks next to nothing. With a step of 37, ten drugs shown need at
  // least 334 in the sample.
  EXPECT_GE(shown, 10);
}

TEST_F(SampleExportTest, EveryPrescriptionFieldIsTheRecordsAsTheCodecReadsIt) {
  const auto rows = TableByRecord(Database(), "prescriptions");
  const std::string& file = File("PRESFILE.DAT");
  // One record of the file has no row in the table, hence the 1 taken off. As with the drugs, the
  // count is what catches a missing row.
  ASSERT_EQ(int64_t(rows.size()), RecordsIn(file, kPrescriptionRecordLength) - 1);
  ScriptedHost host;
  InstallFiles(host, *files_);
  // Opened once for all rows: the codec side needs this file to join a prescription's directions
  // with their continuation records.
  auto sigExt = OpenData(host, "SIGEXT.DAT", kSigExtRecordLength);
  int voided = 0, continued = 0;
  for (const auto& [n, row] : rows) {
    SCOPED_TRACE("prescription record " + std::to_string(n));
    const PrescriptionRecord rx = DecodePrescriptionRecord(RecordAt(file, kPrescriptionRecordLength, n));
    EXPECT_EQ(Int(row, "rx_number"), rx.RxNumber);
    EXPECT_EQ(Int(row, "patient_number"), rx.PatientNumber);
    EXPECT_EQ(Int(row, "authorized_refills"), rx.AuthorizedRefills);
    EXPECT_EQ(Int(row, "current_refill"), rx.CurrentRefill);
    EXPECT_EQ(ShownDate(row.at("issue_date")), DateNumberToText(rx.IssueDate));
    EXPECT_EQ(ShownDate(row.at("expiration_date")), DateNumberToText(rx.ExpirationDate));
    EXPECT_EQ(Int(row, "issue_date_number"), rx.IssueDate);
    EXPECT_EQ(Text(row, "drug_name"), TrimRight(rx.DrugName));
    EXPECT_EQ(Int(row, "drug_number"), rx.DrugNumber);
    // The link to the drugs table carries the same number as the field. Int throws on NULL, so a
    // prescription whose drug was not found would fail here.
    EXPECT_EQ(Int(row, "drug_record"), rx.DrugNumber);
    EXPECT_EQ(float(ValueOfText(Text(row, "unit_cost"))), rx.UnitCost);
    EXPECT_EQ(float(ValueOfText(Text(row, "issued_price"))), rx.IssuedPrice);
    EXPECT_EQ(Int(row, "issued_price_cents"), std::llround(double(ValueOfText(Text(row, "issued_price"))) * 100));
    EXPECT_EQ(Int(row, "units_dispensed"), rx.UnitsDispensed);
    EXPECT_EQ(Text(row, "doctor_name"), Trim(rx.DoctorName));
    EXPECT_EQ(Int(row, "doctor_number"), rx.DoctorNumber);
    EXPECT_EQ(Text(row, "pharmacist_initials"), TrimRight(rx.PharmacistInitials));
    EXPECT_EQ(Text(row, "sig"), TrimRight(rx.Sig));
    // The sig column above holds the record's own part of the directions; this one must hold the
    // full text, continuations included.
    EXPECT_EQ(Text(row, "directions"), FullDirections(sigExt.get(), rx).text);
    EXPECT_EQ(Int(row, "voided"), rx.Status == 'V' ? 1 : 0);
    EXPECT_EQ(Text(row, "mfg"), TrimRight(rx.Mfg));
    voided += rx.Status == 'V';
    continued += rx.SigExtension != 0;
  }
  // Both cases must occur in the sample, or the comparisons of voided and continued prescriptions
  // above would prove nothing.
  EXPECT_GT(voided, 0);
  EXPECT_GT(continued, 0);
}

// What RXCOPY shows for an R/X number, read off its prescription screen.
struct RxScreen {
  // The row members are screen rows as they stand. The stored text is joined from rows 10 to 12,
  // the expanded words come from rows 13 to 20, and seen is taken from the run as a whole, not
  // from the snapshot, so that messages can be searched for in it.
  std::string patient, doctor, drug, row5, row7, row8, stored, seen;
  std::vector<std::string> expandedWords;
  bool patientMissing = false;
};

// Runs the program on a fresh host for every number, so no state passes from one prescription to
// the next. The keys enter the number, take the snapshot and leave.
RxScreen ShowOnRxCopy(const DataFiles& files, int64_t rxNumber) {
  ScriptedHost host;
  InstallParameters(host, TestParameters());
  InstallFiles(host, files);
  const ProgramRun run(ProgramToRun::kRxCopy, host, std::to_string(rxNumber) + "{Enter}{Snap:rx}{Esc}");
  const Screen& s = run.Snap("rx");
  RxScreen out;
  out.seen = run.Seen();
  out.patientMissing = out.seen.find("The Patient for this R/X wasn't found") != std::string::npos;
  out.patient = Row(s, 2), out.doctor = Row(s, 3), out.drug = Row(s, 4);
  out.row5 = Row(s, 5), out.row7 = Row(s, 7), out.row8 = Row(s, 8);
  // The first six columns are skipped, and the start is limited to the row's length because substr
  // throws beyond it. Each piece is padded to 64 so that blanks at the end of a row are kept when
  // the rows are joined; only the padding at the very end is trimmed off.
  for (int r = 10; r <= 12; ++r) out.stored += PadRight(Row(s, r).substr(std::min<size_t>(6, Row(s, r).size())), 64);
  out.stored = TrimRight(out.stored);
  // The sample's layout has fewer than nine direction lines: they stand from row 13, column 20.
  for (int r = 13; r <= 20; ++r) {
    // Column 20 is index 19. A row of 19 characters or fewer has nothing there and gives no words.
    std::istringstream words(Row(s, r).size() > 19 ? Row(s, r).substr(19) : "");
    for (std::string w; words >> w;) out.expandedWords.push_back(w);
  }
  return out;
}

// Splits at any run of white space, so texts broken into lines differently can still be compared
// word by word.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST_F(SampleExportTest, APrescriptionIsWhatRxCopyShows) {
  const auto rows = TableByRecord(Database(), "prescriptions");
  const auto patients = TableByRecord(Database(), "patients");
  ScriptedHost host;
  InstallFiles(host, *files_);
  auto rxIndex = OpenData(host, "RXINDEX.DAT", kRxIndexRecordLength);
  auto presFile = OpenData(host, "PRESFILE.DAT", kPrescriptionRecordLength);
  // Every 40th prescription, and the odd ones: each voided fill's number, every one with a
  // patient out of the index or a doctor of another name, and each whose directions run over
  // two continuation records or more.
  std::set<int64_t> numbers;
  const auto continuations = TableByRecord(Database(), "sig_extensions");
  for (const auto& [n, row] : rows) {
    // A link of 0 means that no continuation follows. Directions count as long when the
    // prescription links to a continuation and that one links to another.
    const bool longDirections = Int(row, "sig_extension") != 0 &&
                                Int(continuations.at(Int(row, "sig_extension")), "next_extension") != 0;
    if (n % 40 == 0 || Int(row, "voided") || !row.at("patient_record") || Text(row, "doctor_name_matches") == "0" ||
        longDirections)
      numbers.insert(Int(row, "rx_number"));
  }
  int missingPatients = 0, otherDoctors = 0, voidedSkipped = 0, longDirections = 0, wholeExpansions = 0;
  for (const int64_t number : numbers) {
    SCOPED_TRACE("R/X " + std::to_string(number));
    // The suite's own lookup decides which fill of the number the screen will show, and so which
    // exported row to compare it with.
    const RxLookup found = LookupRx(*rxIndex, *presFile, int32_t(number));
    if (!found.found) {
      // Every fill of the number is voided: RXCOPY finds none.
      for (const auto& [n, other] : rows)
        if (Int(other, "rx_number") == number) {
          EXPECT_EQ(Int(other, "voided"), 1) << n;
        }
      EXPECT_NE(ShowOnRxCopy(*files_, number).seen.find("This R/X wasn't found"), std::string::npos);
      ++voidedSkipped;
      continue;
    }
    const auto& row = rows.at(found.recordNumber);
    // Voided fills of the same number must have been passed over by the lookup. They are counted
    // together with the numbers whose fills are all voided.
    for (const auto& [n, other] : rows)
      if (Int(other, "rx_number") == number && Int(other, "voided") && n != found.recordNumber) ++voidedSkipped;
    const RxScreen shown = ShowOnRxCopy(*files_, number);
    const Cell& patientRecord = row.at("patient_record");
    // A patient counts as missing either when the export has no link or when the linked record
    // carries a different patient number. The program must then report it, and the rest of the
    // screen is not compared.
    if (!patientRecord || Int(patients.at(std::stoll(*patientRecord)), "patient_number") != Int(row, "patient_number")) {
      EXPECT_TRUE(shown.patientMissing);
      ++missingPatients;
      continue;
    }
    const auto& patient = patients.at(std::stoll(*patientRecord));
    EXPECT_EQ(shown.patient, "Patient Name    " + Trim(Text(patient, "first_name")) + " " + Text(patient, "last_name"));
    EXPECT_EQ(shown.doctor, "Doctor's Name   " + Text(row, "doctor_name"));
    EXPECT_EQ(shown.drug, "Drug Name       " + Text(row, "drug_name"));
    // The whole row is compared, so strength and unit are padded to the widths they take on the
    // screen, 8 and 3.
    EXPECT_EQ(shown.row5, "      STRENGTH: " + PadRight(Text(row, "strength"), 8) + "  UNIT OF MEASURE: " +
                              PadRight(Text(row, "unit_of_measure"), 3) + "  UNIT COST: " +
                              Shown("###.###", Text(row, "unit_cost")));
    EXPECT_NE(shown.row7.find(Masked("##", int(Int(row, "authorized_refills")))), std::string::npos);
    EXPECT_NE(shown.row7.find(ShownDate(row.at("expiration_date"))), std::string::npos) << shown.row7;
    EXPECT_NE(shown.row8.find(Masked("####", int(Int(row, "units_dispensed")))), std::string::npos);
    EXPECT_NE(shown.row8.find(Shown("####.##", Text(row, "issued_price"))), std::string::npos)
        << shown.row8;
    EXPECT_EQ(shown.stored, Text(row, "directions"));
    // The label holds the layout's lines of the expansion: the words shown are the first ones of
    // the exported directions, all of them where they fit.
    const std::vector<std::string> expanded = Words(Text(row, "directions_expanded"));
    // An assertion, not an expectation: the std::equal below reads as many words from the exported
    // list as the screen showed and would run past its end if there were fewer.
    ASSERT_LE(shown.expandedWords.size(), expanded.size());
    EXPECT_TRUE(std::equal(shown.expandedWords.begin(), shown.expandedWords.end(), expanded.begin()));
    wholeExpansions += shown.expandedWords.size() == expanded.size();
    otherDoctors += Text(row, "doctor_name_matches") == "0";
    longDirections += Text(row, "directions").size() > 105 + 28;
  }
  // Each odd case must have come up at least once. The last check matters because an empty list of
  // shown words would pass the prefix comparison; more than ten prescriptions must match in full.
  EXPECT_GT(missingPatients, 0);
  EXPECT_GT(otherDoctors, 0);
  EXPECT_GT(voidedSkipped, 0);
  EXPECT_GT(longDirections, 0);
  EXPECT_GT(wholeExpansions, 10);
}

TEST_F(SampleExportTest, TheParametersAreSettingsDatsRecordOne) {
  const auto rows = TableByRecord(Database(), "parameters");
  ASSERT_EQ(rows.size(), 1u);
  // Keyed by record number like the other tables, so the only row must be number 1.
  const auto& row = rows.at(1);
  const ParameterRecord p = DecodeParameterRecord(RecordAt(File("SETTINGS.DAT"), kParameterRecordLength, 1));
  EXPECT_EQ(Text(row, "data_directory"), TrimRight(p.DataDirectory));
  EXPECT_EQ(Text(row, "service_date_text"), p.ServiceDate);
  // The stored text has the month first and a four-digit year last: "07-04-1998" becomes
  // "1998-07-04".
  EXPECT_EQ(Text(row, "service_date"), p.ServiceDate.substr(6, 4) + "-" + p.ServiceDate.substr(0, 2) + "-" +
                                           p.ServiceDate.substr(3, 2));
  EXPECT_EQ(Int(row, "error_foreground"), p.ErrorForeground);
  EXPECT_EQ(Int(row, "label_count"), p.LabelCount);
  EXPECT_EQ(float(ValueOfText(Text(row, "professional_fee"))), p.ProfessionalFee);
  EXPECT_EQ(Text(row, "condensed_labels"), std::string(1, p.CondensedLabels));
  EXPECT_EQ(Int(row, "record_version"), p.RecordVersion);
}

TEST_F(SampleExportTest, ViewsAnswerFromTheExactFigures) {
  // The stock value is the sum of quantity times unit cost, in ten-thousandths, with no float
  // on the way.
  const Rows total = Query(Database(), "SELECT value_e4, value FROM stock_value_total");
  // Both factors are integer columns, so SQLite adds them up exactly and the two totals can be
  // compared as text.
  const Rows sum = Query(Database(), "SELECT sum(quantity_on_hand * unit_cost_e4) FROM drugs");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0][0], sum[0][0]);
  const int64_t e4 = std::stoll(*sum[0][0]);
  char text[64];
  // The fraction is padded to four digits: 120050 is written "12.0050", where a plain remainder
  // would give "12.50". This form is meant for a total that is not negative.
  std::snprintf(text, sizeof text, "%lld.%04lld", static_cast<long long>(e4 / 10000), static_cast<long long>(e4 % 10000));
  EXPECT_EQ(total[0][1], text);
  // Fills by month leave the voided ones out, as DISPLOG counts.
  EXPECT_EQ(Query(Database(), "SELECT sum(fills), sum(units_dispensed) FROM usage_by_month"),
            Query(Database(), "SELECT count(*), sum(units_dispensed) FROM prescriptions WHERE voided = 0 AND "
                              "issue_date IS NOT NULL"));
}

}  // namespace
}  // namespace vrd::testing
