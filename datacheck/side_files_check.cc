/*
 * Streams the patient, doctor and abbreviation files record by record, reports bad links, lengths
 * and text, and leaves in SetShape what the prescription checks need. The three entry points do
 * not depend on each other and take the same path: open the file, return if there is none, pass
 * each record to a lambda, then add one finding if the reading failed. CheckPatients joins two
 * files, so it first loads the numbers of PATIENTS.DAT into memory and then holds each entry of
 * PATINDEX.DAT against them. A file that cannot be opened leaves its count in SetShape as it was.
 */
#include "datacheck/side_files_check.h"

#include <algorithm>

#include "common/patient_index_gaps.h"
#include "common/prescription_records.h"
#include "common/record_text_fields.h"
#include "datacheck/record_stream.h"
#include "datacheck/text_fields.h"

namespace vrd::check {

namespace {

// The highest int16_t, used as the last record to stream for patients, index and doctors alike:
// record 32768 of a longer file is not looked at.
constexpr int64_t kMostPatientNumbers = 32767;  // patient and record numbers are 16-bit
std::string Num(int64_t n) { return std::to_string(n); }

constexpr TextUse kPatientText{"PATIENTS.DAT",
                               "RXCOPY shows the name with the patient's prescriptions and prints it on their labels; "
                               "DISPLOG prints it in the usage log"};
constexpr TextUse kDoctorText{"DOCTORS.DAT",
                              "RXCOPY shows them with the doctor's prescriptions and prints them on their labels"};
constexpr TextUse kSigDescText{"SIGDESC.DAT", "RXCOPY expands the directions with them and prints them"};

constexpr std::span<const TextSpan> kPatientFields = record_text::kPatient;
constexpr std::span<const TextSpan> kDoctorFields = record_text::kDoctor;
constexpr std::span<const TextSpan> kSigDescFields = record_text::kSigDesc;

// PatientNumber of each PATIENTS.DAT record a 16-bit number can name (index 0 unused).
std::vector<int16_t> PatientNumbers(DataSet& set, Report& report, bool* present) {
  CheckedFile f = OpenChecked(set, report, "PATIENTS.DAT", kPatientRecordLength,
                              "RXCOPY says the patient of every prescription wasn't found");
  *present = f.file != nullptr;
  // The placeholder makes numbers[r] belong to record r, so three records give a size of 4.
  // Without a file it stands alone, which the caller counts as 0 patients.
  std::vector<int16_t> numbers(1, 0);
  if (!f.file) return numbers;
  numbers.reserve(size_t(std::min(f.records, kMostPatientNumbers)) + 1);
  Status s = StreamRecords(*f.file, 1, kMostPatientNumbers, [&](int64_t n, const uint8_t* bytes) {
    // Nothing but the order of the calls ties a number to its record, so each record must push
    // exactly one value.
    numbers.push_back(GetField(bytes, patient_field::PatientNumber));
    // Every record a patient number can reach: the index names them by record number.
    ReportUnwrittenText(report, kPatientText, n, bytes, kPatientFields);
  });
  // Record 0 stands for the file as a whole. The numbers read before the failure are still
  // returned.
  if (!s.ok())
    report.Add({"PATIENTS.DAT", 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                "RXCOPY and DISPLOG meet the same failure"});
  return numbers;
}

}  // namespace

void CheckPatients(DataSet& set, Report& report, SetShape* shape) {
  CheckedFile index =
      OpenChecked(set, report, "PATINDEX.DAT", kPatientIndexRecordLength,
                  "RXCOPY says the patient of every prescription wasn't found; DISPLOG prints no names");
  bool patientsPresent = false;
  // Done before the test for the index, so that the text of PATIENTS.DAT is checked even when
  // PATINDEX.DAT is missing.
  const std::vector<int16_t> numbers = PatientNumbers(set, report, &patientsPresent);
  if (!index.file) return;
  shape->patientIndexRecords = index.records;
  const int64_t patients = int64_t(numbers.size()) - 1;
  std::vector<int16_t> entries(1, 0);
  Status s = StreamRecords(*index.file, 1, kMostPatientNumbers, [&](int64_t k, const uint8_t* bytes) {
    const int16_t r = GetField(bytes, patient_index_field::PatientRecordNumber);
    // Stored before any of the returns below, so that entries[k] stays the entry of patient number
    // k even where the link is 0 or bad.
    entries.push_back(r);
    if (r == 0) return;  // no such patient: the programs say so
    if (r < 0 || r > patients) {
      // Without PATIENTS.DAT the upper limit is 0 and every link would fall outside it; this keeps
      // one missing file from giving a finding for each entry.
      if (patientsPresent)
        report.Add({"PATINDEX.DAT", k, "PatientRecordNumber", "link-out-of-range",
                    "link to record " + Num(r) + " lies outside PATIENTS.DAT (1 to " + Num(patients) + ")",
                    "RXCOPY says the patient of this number's prescriptions wasn't found and shows a data fault"});
      return;
    }
    // The link must lead back: if entry 5 names record 12, that record has to carry patient number
    // 5. The range test above keeps r within the vector.
    if (numbers[size_t(r)] != k)
      report.Add(
          {"PATINDEX.DAT", k, "PatientRecordNumber", "patient-number-mismatch",
           "PATIENTS.DAT record " + Num(r) + " carries patient number " + Num(numbers[size_t(r)]) + ", not " + Num(k),
           "RXCOPY says the patient wasn't found; DISPLOG prints the name of that record"});
  });
  // Entries cut short by a failed read are not used, and unindexedPatientRecord stays as it was.
  if (!s.ok()) {
    report.Add({"PATINDEX.DAT", 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                "RXCOPY and DISPLOG meet the same failure"});
    return;
  }
  shape->unindexedPatientRecord = UnindexedPatientRecords(numbers, entries);
}

void CheckDoctors(DataSet& set, Report& report, SetShape* shape) {
  CheckedFile f = OpenChecked(set, report, "DOCTORS.DAT", kDoctorRecordLength,
                              "RXCOPY prints UNKNOWN for the doctor of every label");
  if (!f.file) return;
  // The whole count, not cut at 32767, and set before the records are read, so a later read
  // failure does not take it back.
  shape->doctorRecords = f.records;
  // Every record a doctor number (16-bit) can name.
  Status s = StreamRecords(*f.file, 1, kMostPatientNumbers, [&](int64_t n, const uint8_t* bytes) {
    ReportUnwrittenText(report, kDoctorText, n, bytes, kDoctorFields);
  });
  if (!s.ok())
    report.Add({"DOCTORS.DAT", 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                "RXCOPY meets the same failure"});
}

void CheckSigDesc(DataSet& set, Report& report) {
  constexpr const char* kFile = "SIGDESC.DAT";
  CheckedFile f = OpenChecked(set, report, kFile, kSigDescRecordLength,
                              "RXCOPY prints every direction unexpanded, as its abbreviations");
  if (!f.file) return;
  // The finding names the first record that is missing: with 60 records present it is record 61.
  // The records that are there are still checked below, and a file longer than the table gives no
  // finding here.
  if (f.records < kSigTableSize)
    report.Add(
        {kFile, f.records + 1, "", "table-short",
         "the file holds " + Num(f.records) + " of the " + Num(kSigTableSize) + " records of the abbreviation table",
         "RXCOPY's table ends there: the abbreviations of the missing records are printed unexpanded"});
  Status s = StreamRecords(*f.file, 1, kSigTableSize, [&](int64_t n, const uint8_t* bytes) {
    const SigDescRecord r = DecodeSigDescRecord(Bytes(bytes, bytes + kSigDescRecordLength));
    auto length = [&](const char* field, int16_t value, size_t width) {
      // The limit is the size of the decoded field itself, so a length equal to the width passes
      // and one more is reported.
      if (value >= 0 && size_t(value) <= width) return;
      report.Add({kFile, n, field, "length-out-of-range", Num(value) + " lies outside 0 to " + Num(int64_t(width)),
                  value < 0 ? "RXCOPY takes none of the field" : "RXCOPY takes the whole field"});
    };
    // Each length is judged by itself, so one record can give two length findings as well as one
    // for its text.
    length("AbbreviationLength", r.AbbreviationLength, r.Abbreviation.size());
    length("ExpansionLength", r.ExpansionLength, r.Expansion.size());
    ReportUnwrittenText(report, kSigDescText, n, bytes, kSigDescFields);
  });
  if (!s.ok())
    report.Add(
        {kFile, 0, "", "file-unreadable", "the file cannot be read: " + s.message(), "RXCOPY meets the same failure"});
}

}  // namespace vrd::check
