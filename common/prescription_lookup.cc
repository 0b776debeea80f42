/*
 * Finds a prescription and the records it points at by following record numbers from one
 * fixed-length data file to another and decoding what it lands on. An R/X number gives a bucket,
 * the bucket starts a chain, and the prescription found there supplies the links for the patient,
 * doctor and directions steps. Each chain walk asks its own guard before a read, so a bad link
 * ends in a problem text. Variants that take a file system open the files and pass them to the
 * variants that work on open files. The two loaders at the end report through a status instead of
 * a result struct.
 */
#include "common/prescription_lookup.h"

#include "common/text.h"

namespace vrd {

namespace {

// Follows the links of one chain through a file of `records` records, refusing a link that
// leaves the file, points below `lowest` or comes back to a record already visited.
class ChainGuard final {
 public:
  // Slot 0 is spare, so that a record number indexes visited_ directly. A count of zero or less
  // leaves only that slot, and with a lowest of 1 or 2 no link is then admitted.
  ChainGuard(const char* fileName, int64_t records, int64_t lowest)
      : fileName_(fileName), lowest_(lowest), visited_(size_t(records > 0 ? records : 0) + 1, false) {}

  // True when record n may be read next; otherwise problem() says why not.
  bool Admit(int64_t n) {
    const int64_t records = int64_t(visited_.size()) - 1;
    if (n < lowest_ || n > records) {
      problem_ = std::string(fileName_) + " link to record " + std::to_string(n) + " lies outside the file (" +
                 std::to_string(records) + " records)";
      return false;
    }
    // The range check has to come first, because this subscript is not checked. A chain 5, 9, 5 is
    // refused at the second 5.
    if (visited_[size_t(n)]) {
      problem_ = std::string(fileName_) + " chain comes back to record " + std::to_string(n);
      return false;
    }
    visited_[size_t(n)] = true;
    return true;
  }
  const std::string& problem() const { return problem_; }

 private:
  // Held as a pointer, so the name must outlive the guard; the callers here pass string literals.
  const char* fileName_;
  int64_t lowest_;
  std::vector<bool> visited_;
  std::string problem_;
};

int64_t RecordsIn(RecordFile& file) {
  // A file whose length cannot be read counts as empty: every link into it is then beyond it.
  int64_t n = 0;
  file.Count(&n).Ignore();
  return n;
}

std::string Unknown(size_t width) { return PadRight("UNKNOWN", width); }

DoctorRecord DoctorStandIn() {
  DoctorRecord d;
  d.LastName = Unknown(20);
  MarkDoctorUnknown(d);
  return d;
}

}  // namespace

// An empty bucket or a chain without a match returns found false and an empty problem, which tells
// a missing number from damaged data. Number 1234 is looked up in bucket 1234 - 1200 + 1 = 35.
RxLookup LookupRx(RecordFile& rxIndex, RecordFile& presFile, int32_t rxNumber) {
  RxLookup result;
  Bytes raw;
  if (!rxIndex.Read(RxBucket(rxNumber), &raw).ok()) {
    result.problem = "RXINDEX.DAT has no bucket " + std::to_string(RxBucket(rxNumber));
    return result;
  }
  // Record 1 of PRESFILE.DAT is the header, so a link must be 2 or more.
  ChainGuard guard("PRESFILE.DAT", RecordsIn(presFile), 2);
  // The bucket is decoded before the loop reuses raw for prescriptions; a link of 0 ends the
  // chain.
  for (int64_t n = DecodeRxIndexRecord(raw).FirstInChain; n != 0;) {
    // Admit runs first, so a refused link is not read. If the guard has no problem text in this
    // branch, the read itself failed.
    if (!guard.Admit(n) || !presFile.Read(n, &raw).ok()) {
      result.problem =
          guard.problem().empty() ? "PRESFILE.DAT record " + std::to_string(n) + " cannot be read" : guard.problem();
      return result;
    }
    PrescriptionRecord rx = DecodePrescriptionRecord(raw);
    if (rx.RxNumber == rxNumber && rx.Status == ' ') {
      result.found = true;
      result.recordNumber = n;
      result.prescription = std::move(rx);
      return result;
    }
    n = rx.NextInChain;
  }
  return result;
}

PatientLookup ResolvePatient(RecordFile& patientIndex, RecordFile& patients, int16_t patientNumber,
                             PatientNumberCheck check) {
  PatientLookup result;
  Bytes raw;
  if (!patientIndex.Read(patientNumber, &raw).ok()) {
    result.problem = "patient number " + std::to_string(patientNumber) + " lies outside PATINDEX.DAT";
    return result;
  }
  const int16_t recordNumber = DecodePatientIndexRecord(raw).PatientRecordNumber;
  // No such patient is an ordinary answer, not bad data, so problem stays empty.
  if (recordNumber == 0) return result;
  if (!patients.Read(recordNumber, &raw).ok()) {
    result.problem = "patient record " + std::to_string(recordNumber) + " lies outside PATIENTS.DAT";
    return result;
  }
  result.patient = DecodePatientRecord(raw);
  // When kRequired meets a different number, patient stays filled and problem empty although found
  // is false, so callers must test found.
  result.found = check == PatientNumberCheck::kNone || result.patient.PatientNumber == patientNumber;
  return result;
}

PatientLookup ResolvePatient(FileSystem& fs, const DataFileCatalogue& catalogue, const PrescriptionRecord& rx,
                             PatientNumberCheck check) {
  std::unique_ptr<RecordFile> index, patients;
  Status s =
      OpenRecordFile(fs, catalogue.PathOf("PATINDEX.DAT"), OpenMode::kReadOnly, kPatientIndexRecordLength, &index);
  if (s.ok())
    s = OpenRecordFile(fs, catalogue.PathOf("PATIENTS.DAT"), OpenMode::kReadOnly, kPatientRecordLength, &patients);
  // Has to return before the pointers are dereferenced below. The second file is not tried once
  // the first has failed.
  if (!s.ok()) {
    PatientLookup result;
    result.problem = s.message();
    return result;
  }
  return ResolvePatient(*index, *patients, rx.PatientNumber, check);
}

bool DoctorNameMatches(const DoctorRecord& doctor, std::string_view prescriptionDoctorName) {
  const std::string formed = Trim(doctor.FirstName) + " " + doctor.LastName;
  const std::string given = Trim(prescriptionDoctorName);
  // JOHN SMITH on file against JOHN SMITHSON gives n = 10 and matches on those 10 characters;
  // against JOHN SMYTH it fails at the eighth.
  const size_t n = std::min(Trim(formed).size(), given.size());
  return formed.compare(0, n, given, 0, n) == 0;
}

// Changes the decoded members only: raw keeps the bytes read, and the names and registration
// number stay. The widths repeat those in doctor_field and must change with them.
void MarkDoctorUnknown(DoctorRecord& doctor) {
  doctor.AddressLine1 = Unknown(30);
  doctor.AddressLine2 = Unknown(30);
  doctor.Telephone = Unknown(14);
}

DoctorLookup ResolveDoctor(RecordFile* doctors, const PrescriptionRecord& rx) {
  DoctorLookup result;
  Bytes raw;
  if (!doctors || !doctors->Read(rx.DoctorNumber, &raw).ok()) {
    result.doctor = DoctorStandIn();
    result.problem = "Doctor record " + std::to_string(rx.DoctorNumber) + " not found in DOCTORS.DAT";
    return result;
  }
  result.recordRead = true;
  result.doctor = DecodeDoctorRecord(raw);
  result.nameMatched = DoctorNameMatches(result.doctor, rx.DoctorName);
  // A mismatch sets no problem text; only nameMatched reports it.
  if (!result.nameMatched) MarkDoctorUnknown(result.doctor);
  return result;
}

DoctorLookup ResolveDoctor(FileSystem& fs, const DataFileCatalogue& catalogue, const PrescriptionRecord& rx) {
  // A doctor file that cannot be opened is met as a doctor not on file.
  std::unique_ptr<RecordFile> doctors;
  OpenRecordFile(fs, catalogue.PathOf("DOCTORS.DAT"), OpenMode::kReadOnly, kDoctorRecordLength, &doctors).Ignore();
  return ResolveDoctor(doctors.get(), rx);
}

Directions FullDirections(RecordFile* sigExt, const PrescriptionRecord& rx) {
  Directions result;
  std::string text = rx.Sig;
  // A null file counts as 0 records, so Admit refuses the first link and the null pointer is not
  // read through. Records start at 1 here, as this file's links may point at its first record.
  ChainGuard guard("SIGEXT.DAT", sigExt ? RecordsIn(*sigExt) : 0, 1);
  Bytes raw;
  for (int64_t n = rx.SigExtension; n != 0;) {
    if (!guard.Admit(n) || !sigExt->Read(n, &raw).ok()) {
      result.problem =
          guard.problem().empty() ? "SIGEXT.DAT record " + std::to_string(n) + " cannot be read" : guard.problem();
      // Leaves the loop instead of returning, so the directions gathered so far still reach the
      // caller.
      break;
    }
    const SigExtRecord ext = DecodeSigExtRecord(raw);
    // Joined untrimmed, because blanks at the end of one piece may separate words; a 105-character
    // Sig with two continuations makes 161 characters before the final trim.
    text += ext.SigText;
    n = ext.NextExtension;
  }
  result.text = Trim(text);
  return result;
}

Directions FullDirections(FileSystem& fs, const DataFileCatalogue& catalogue, const PrescriptionRecord& rx) {
  std::unique_ptr<RecordFile> sigExt;
  // An extension file that cannot be opened leaves the directions at the prescription's own.
  if (rx.SigExtension != 0)
    OpenRecordFile(fs, catalogue.PathOf("SIGEXT.DAT"), OpenMode::kReadOnly, kSigExtRecordLength, &sigExt).Ignore();
  return FullDirections(sigExt.get(), rx);
}

Status LoadSigTable(FileSystem& fs, const DataFileCatalogue& catalogue, SigTable* table) {
  table->clear();
  std::unique_ptr<RecordFile> file;
  Status s = OpenRecordFile(fs, catalogue.PathOf("SIGDESC.DAT"), OpenMode::kReadOnly, kSigDescRecordLength, &file);
  if (!s.ok()) return s;
  Bytes raw;
  // Stops at the first record that cannot be read instead of skipping it, which keeps entry k - 1
  // matched to record k.
  for (int k = 1; k <= kSigTableSize && file->Read(k, &raw).ok(); ++k) table->push_back(DecodeSigDescRecord(raw));
  return Status::Ok();
}

// The caller's layout is assigned only after a successful read, so on failure it keeps its earlier
// contents.
Status LoadLabelLayout(FileSystem& fs, const DataFileCatalogue& catalogue, LabelLayout* layout) {
  std::unique_ptr<RecordFile> file;
  Status s = OpenRecordFile(fs, catalogue.PathOf("LABEL.DAT"), OpenMode::kReadOnly, kLabelLayoutRecordLength, &file);
  if (!s.ok()) return s;
  Bytes raw;
  s = file->Read(1, &raw);
  if (!s.ok()) return Status::NotFound("LABEL.DAT holds no label layout");
  *layout = DecodeLabelLayout(raw);
  return Status::Ok();
}

}  // namespace vrd
