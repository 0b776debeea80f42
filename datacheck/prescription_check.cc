/*
 * Checks the prescriptions and the bucket index that leads to them. CheckPrescriptions takes the
 * bucket heads, settles which records count as in use, and hands both to a walk that reports back
 * to PrescriptionPass. During the walk the pass checks links to other files and gathers bits for
 * valid and reached records; afterwards it compares them to find prescriptions that no chain leads
 * to. Those closing reports are made only after a complete walk. Ranges taken from other files
 * come in through SetShape and SigExtCheck, and a range that is unknown is not tested.
 */
#include "datacheck/prescription_check.h"

#include <algorithm>

#include "common/drug_record.h"
#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "common/record_text_fields.h"
#include "datacheck/record_bits.h"
#include "datacheck/rx_chain_walk.h"
#include "datacheck/text_fields.h"

namespace vrd::check {

namespace {

constexpr const char* kIndex = "RXINDEX.DAT";
constexpr const char* kPres = "PRESFILE.DAT";
std::string Num(int64_t n) { return std::to_string(n); }

// A file that could not be counted gives kUnknown. Tests against it are skipped, so one missing
// file does not turn all links to it into findings.
bool Known(int64_t records) { return records != kUnknown; }
int32_t RxOf(const uint8_t* b) { return GetField(b, prescription_field::RxNumber); }
bool IsValid(const uint8_t* b) { return GetField(b, prescription_field::Status) == ' '; }

namespace f = prescription_field;
constexpr std::span<const TextSpan> kTextFields = record_text::kPrescription;
constexpr TextUse kTextUse{kPres,
                           "RXCOPY shows them and prints them on the label; DISPLOG prints them in the usage log"};
constexpr const char* kHiddenByStatus =
    "a Status other than a blank hides the prescription: RXCOPY says its R/X wasn't found and DISPLOG leaves it "
    "out of the log";

// The heads of buckets 1 to 100; a bucket the file lacks is reported and stays empty.
std::vector<int32_t> BucketHeads(DataSet& set, Report& report) {
  // All heads start at 0, so the early returns below hand back 100 empty buckets and the
  // prescription file is still checked.
  std::vector<int32_t> heads(kRxBucketCount, 0);
  CheckedFile f =
      OpenChecked(set, report, kIndex, kRxIndexRecordLength, "RXCOPY says the data files were never created and ends");
  if (!f.file) return heads;
  if (f.records == 0) {
    report.Add({kIndex, 0, "", "file-empty", "the file holds no bucket",
                "RXCOPY says the data files were never created and ends"});
    return heads;
  }
  // A short index is not fatal: the heads it does hold are still read. With 60 buckets present the
  // finding is placed at record 61.
  if (f.records < kRxBucketCount)
    report.Add({kIndex, f.records + 1, "", "buckets-missing",
                "the file holds " + Num(f.records) + " of the 100 buckets",
                "RXCOPY says the R/X numbers of the missing buckets weren't found, with a data fault"});
  return ReadRxHeads(f.file.get(), f.records);
}

// Receives the walk's callbacks and keeps what they find as bits, one for each record, so that
// valid and reached records can be compared once the walk is over. The two Report methods rely on
// those bits and must be called after it.
class PrescriptionPass final : public RxChainSink {
 public:
  // lastInUse: the last record NextFreeRecord counts as holding a prescription.
  PrescriptionPass(Report& report, const SetShape& shape, SigExtCheck& sigExt, int64_t records, int64_t lastInUse)
      : report_(report),
        shape_(shape),
        sigExt_(sigExt),
        lastInUse_(lastInUse),
        valid_(size_t(records) + 1),
        reached_(size_t(records) + 1),
        unindexed_(shape.unindexedPatientRecord.size()) {}

  void Record(int64_t n, const uint8_t* b) override {
    // The text test comes before the return for voided records, because a Status that is neither
    // blank nor a void may be damage hiding a real prescription. Records past lastInUse_ are left
    // out, as their bytes need not be a prescription.
    if (n <= lastInUse_) CheckText(n, b);
    if (!IsValid(b)) return;  // a voided prescription is never shown
    valid_.Set(size_t(n));
    const int16_t patient = GetField(b, prescription_field::PatientNumber);
    // The second branch is also taken when the size of the patient index is unknown, so it makes
    // its own test against the size of unindexed_ before indexing. It only sets a bit, so a
    // patient named by many prescriptions gives one finding in ReportUnindexed.
    if (Known(shape_.patientIndexRecords) && (patient < 1 || patient > shape_.patientIndexRecords))
      Add(n, "PatientNumber", "patient-out-of-range",
          "patient number " + Num(patient) + " lies outside PATINDEX.DAT (1 to " + Num(shape_.patientIndexRecords) +
              ")",
          "RXCOPY says the patient for this R/X wasn't found, with a data fault; DISPLOG prints no name");
    else if (patient > 0 && size_t(patient) < unindexed_.size() && shape_.unindexedPatientRecord[size_t(patient)] != 0)
      unindexed_.Set(size_t(patient));
    const int16_t doctor = GetField(b, prescription_field::DoctorNumber);
    if (Known(shape_.doctorRecords) && (doctor < 1 || doctor > shape_.doctorRecords))
      Add(n, "DoctorNumber", "doctor-out-of-range",
          "doctor number " + Num(doctor) + " lies outside DOCTORS.DAT (1 to " + Num(shape_.doctorRecords) + ")",
          "RXCOPY prints UNKNOWN for the doctor and says the record was not found");
    const int16_t drug = GetField(b, prescription_field::DrugNumber);
    // When DRUGS.DAT holds no drug record highestDrug is 27, so each drug number tested here is
    // out of range.
    if (Known(shape_.highestDrug) && (drug < kFirstDrugRecord || drug > shape_.highestDrug))
      Add(n, "DrugNumber", "drug-out-of-range",
          "drug number " + Num(drug) + " lies outside the drug records of DRUGS.DAT (28 to " + Num(shape_.highestDrug) +
              ")",
          "RXCOPY prints the label without label codes; DISPLOG never lists this prescription under a drug");
    const int32_t ext = GetField(b, prescription_field::SigExtension);
    // An extension of 0 means the directions have no continuation.
    if (ext == 0 || !Known(sigExt_.records())) return;
    if (ext < 1 || ext > sigExt_.records()) {
      Add(n, "SigExtension", "link-out-of-range",
          "link to record " + Num(ext) + " lies outside SIGEXT.DAT (1 to " + Num(sigExt_.records()) + ")",
          "RXCOPY prints the directions without their continuation and says they were cut short");
      return;
    }
    // Only a link inside SIGEXT.DAT gets this far, so SigExtCheck is not given a number outside
    // its records.
    sigExt_.Referenced(ext);
  }

  void Reached(int bucket, int64_t, int64_t n, const uint8_t* b, int own) override {
    // The bit is set even when the bucket is wrong, so such a prescription is reported as
    // misplaced and not also as unreached.
    reached_.Set(size_t(n));
    if (own != bucket) WrongBucket(bucket, n, b, own);
  }

  void Ended(int bucket, int64_t from, int64_t to, Fault fault) override {
    // A from of 0 means the faulty link is the bucket's head. The finding then belongs to the
    // index file at the bucket's number; otherwise it belongs to the prescription that holds the
    // link.
    const std::string file = from == 0 ? kIndex : kPres;
    const int64_t record = from == 0 ? bucket : from;
    const char* field = from == 0 ? "FirstInChain" : "NextInChain";
    switch (fault) {
      case Fault::kOutOfRange:
        // The size of valid_ less one gives back the number of records, the highest a link may
        // name.
        report_.Add({file, record, field, "link-out-of-range",
                     "link to record " + Num(to) + " lies outside the prescriptions (2 to " +
                         Num(int64_t(valid_.size()) - 1) + ")",
                     "the chain stops here: RXCOPY ends a search that gets here with a data fault, and the "
                     "prescriptions after it cannot be found by their R/X numbers"});
        return;
      case Fault::kLoop:
        report_.Add({file, record, field, "chain-loop",
                     "link back to record " + Num(to) + ", earlier in the chain of bucket " + Num(bucket),
                     "RXCOPY ends a search that gets here with a data fault"});
        return;
      case Fault::kJoin:
        report_.Add(
            {file, record, field, "chain-join",
             "the chain of bucket " + Num(bucket) + " runs on into record " + Num(to) + " of another bucket's chain",
             "searches of bucket " + Num(bucket) + " read on through the other chain (they still end)"});
        return;
    }
  }

  // Patient index entries that are empty though the patient's record is there and valid
  // prescriptions name the patient: a run of zero bytes over the index reads as patients removed.
  void ReportUnindexed() {
    unindexed_.ForEach([&](size_t k) {
      report_.Add({"PATINDEX.DAT", int64_t(k), "PatientRecordNumber", "patient-not-indexed",
                   "0 (no such patient), but PATIENTS.DAT record " + Num(shape_.unindexedPatientRecord[k]) +
                       " carries patient number " + Num(int64_t(k)) +
                       ", no index entry leads to it, and valid prescriptions name it",
                   "RXCOPY says the patient of these prescriptions wasn't found; DISPLOG prints them without a name"});
    });
  }

  // Valid prescriptions no chain reaches; their R/X numbers are read for the first the report lists.
  void ReportUnreached(RecordFile& presFile) {
    int64_t listed = 0;
    Bytes raw;
    valid_.ForEachNotIn(reached_, [&](size_t n) {
      std::string rx = "a valid prescription";
      // The counter is tested before the read, so records beyond the number the report lists cost
      // no file access, however many are unreached. They are still added, and they and records
      // that fail to read keep the general wording.
      if (listed++ < int64_t(Report::kListedPerFile) && presFile.Read(int64_t(n), &raw).ok())
        rx = "R/X " + Num(RxOf(raw.data()));
      Add(int64_t(n), "", "unreachable", rx + " is reached by no bucket's chain",
          "RXCOPY says this R/X wasn't found; DISPLOG still lists it");
    });
  }

 private:
  void WrongBucket(int bucket, int64_t n, const uint8_t* b, int own) {
    // The effect depends on the Status: a valid prescription is looked for in its own bucket and
    // missed, while a voided one is not looked for.
    Add(n, "RxNumber", "wrong-bucket",
        "R/X " + Num(RxOf(b)) + " lies in the chain of bucket " + Num(bucket) + ", not of bucket " + Num(own),
        IsValid(b) ? "RXCOPY looks for R/X " + Num(RxOf(b)) + " in bucket " + Num(own) + " and never finds it here"
                   : "no program looks for it here (it is voided)");
  }

  // The text of a prescription that is shown (a blank Status) or that a damaged Status hides;
  // a voided one is never shown.
  void CheckText(int64_t n, const uint8_t* b) {
    const uint8_t status = GetField(b, prescription_field::Status);
    if (!record_text::PrescriptionTextLookedAt(status)) return;
    // Only a record in which this test finds something goes on to the reporting below.
    if (!textTest_.AnyUnwritten(b)) return;
    // For a Status other than blank the finding also says that the prescription is hidden, as
    // damaged text is then not its only trouble.
    ReportUnwrittenText(report_, kTextUse, n, b, kTextFields, status == ' ' ? "" : kHiddenByStatus);
  }

  void Add(int64_t n, const char* field, const char* kind, std::string what, std::string effect) {
    report_.Add({kPres, n, field, kind, std::move(what), std::move(effect)});
  }

  Report& report_;
  const SetShape& shape_;
  SigExtCheck& sigExt_;
  const int64_t lastInUse_;
  const TextTest textTest_{kPrescriptionRecordLength, kTextFields};
  RecordBits valid_;      // records with a blank Status
  RecordBits reached_;    // records some bucket's chain reaches
  RecordBits unindexed_;  // patient numbers of valid prescriptions whose index entry lost its record
};

// Returns the last record NextFreeRecord counts as in use, within the file.
int64_t CheckNextFreeRecord(RecordFile& presFile, int64_t records, Report& report) {
  Bytes raw;
  // Without a readable header all records count as in use, so the text check covers the whole
  // file.
  if (!presFile.Read(1, &raw).ok()) return records;
  const int64_t next = DecodePrescriptionHeader(raw).NextFreeRecord;
  // Requires at least one record, which the caller has ensured, since clamp needs its bounds in
  // order. In a file of 500 records, NextFreeRecord 301 gives 300, 900 gives 500, and 0 gives 1,
  // the header alone.
  const int64_t lastInUse = std::clamp<int64_t>(next - 1, 1, records);
  std::string what;
  std::string effect;
  // The value agrees with the file only when it is one past the last record. For 500 records 501
  // passes without a finding, 601 counts 100 records the file lacks, and 301 leaves records 301 to
  // 500 outside.
  if (next < 2) {
    what = "NextFreeRecord " + Num(next) + " lies below 2";
    effect = "DISPLOG's scan reads no prescription";
  } else if (next - 1 > records) {
    what = "NextFreeRecord " + Num(next) + " counts prescriptions to record " + Num(next - 1) +
           " but the file ends at record " + Num(records);
    effect = "DISPLOG reads to the end of the file and says it is cut short";
  } else if (next - 1 < records) {
    what = "NextFreeRecord " + Num(next) + " leaves records " + Num(next) + " to " + Num(records) + " outside";
    effect = "DISPLOG's scan never reads them, while RXCOPY still finds those its chains reach";
  } else {
    return lastInUse;
  }
  report.Add({kPres, 1, "NextFreeRecord", "next-free-record", what, effect});
  return lastInUse;
}

}  // namespace

void CheckPrescriptions(DataSet& set, Report& report, const SetShape& shape, SigExtCheck& sigExt) {
  // The index is read before the prescription file is opened, so its faults are reported even when
  // that file is missing.
  const std::vector<int32_t> heads = BucketHeads(set, report);
  CheckedFile f = OpenChecked(set, report, kPres, kPrescriptionRecordLength,
                              "RXCOPY finds no prescription; DISPLOG cannot print a log");
  if (!f.file) return;
  if (f.records == 0) {
    report.Add({kPres, 0, "", "file-empty", "the file holds no header record",
                "RXCOPY finds no prescription; DISPLOG says PRESFILE.DAT holds no header"});
    return;
  }
  const int64_t lastInUse = CheckNextFreeRecord(*f.file, f.records, report);
  PrescriptionPass pass(report, shape, sigExt, f.records, lastInUse);
  Status s = WalkRxChains(*f.file, f.records, heads, pass);
  // After a failed walk the bits are incomplete, and the closing reports would call prescriptions
  // unreached that were merely not visited yet.
  if (!s.ok()) {
    report.Add({kPres, 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                "RXCOPY and DISPLOG meet the same failure"});
    return;
  }
  pass.ReportUnreached(*f.file);
  pass.ReportUnindexed();
}

}  // namespace vrd::check
