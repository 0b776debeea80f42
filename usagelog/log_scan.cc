#include "usagelog/log_scan.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/date_text.h"
#include "common/mask_format.h"
#include "common/prescription_records.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "usagelog/integer_columns.h"
#include "usagelog/log_sort.h"
#include "usagelog/log_work_record.h"
#include "usagelog/sort_line.h"
#include "usagelog/status_context.h"

namespace vrd {

namespace {

constexpr int kCountColumn = 33;
// Records per read of PRESFILE.DAT: 1 MiB at a time, whatever the file's size.
constexpr size_t kChunkRecords = 4096;
// Work-file bytes gathered before they are written.
constexpr size_t kFlushBytes = 64 * 1024;
// Tries at emptying a PRESCIDX.UNS left by an earlier run before giving up.
constexpr int kEmptyingAttempts = 3;

// Offsets in a prescription record of the fields the scan looks at before it decodes one.
constexpr size_t kIssueDateAt = 18;
constexpr size_t kDrugNameAt = 26;
constexpr size_t kDrugNumberAt = 51;
constexpr size_t kStatusAt = 228;

std::string PatientName(const PatientRecord& patient) {
  return PadRight(Trim(patient.FirstName) + " " + Trim(patient.LastName), 35);
}

LogWorkRecord LogWorkRecordOf(const PrescriptionRecord& rx, const PatientRecord& patient) {
  LogWorkRecord r;
  r.RxNumberText = IntegerColumn(rx.RxNumber, 6);
  r.AuthorizedRefillsText = IntegerColumn(rx.AuthorizedRefills, 2);
  r.CurrentRefillText = IntegerColumn(rx.CurrentRefill, 2);
  r.IssuedText = DateNumberToText(rx.IssueDate);
  r.DrugName = rx.DrugName;
  r.Strength = rx.Strength;
  r.Mfg = rx.Mfg;
  r.UnitsText = IntegerColumn(rx.UnitsDispensed, 5);
  r.PharmacistInitials = rx.PharmacistInitials;
  r.PatientName = PatientName(patient);
  r.DoctorName = PadRight(Trim(rx.DoctorName), 35);
  return r;
}

// Appends to PRESCIDX.UNS and writes DRUSELOG.WRK records 1, 2, ... in gathered writes.
class WorkFileWriter final {
 public:
  WorkFileWriter(File& unsorted, RecordFile& work) : unsorted_(unsorted), work_(work) {}

  Status Add(const std::string& sortLine, const Bytes& workRecord) {
    lines_ += sortLine;
    lines_ += "\r\n";
    records_.insert(records_.end(), workRecord.begin(), workRecord.end());
    return lines_.size() + records_.size() >= kFlushBytes ? Flush() : Status::Ok();
  }

  Status Flush() {
    if (!lines_.empty()) {
      Status s = unsorted_.Append(lines_.data(), lines_.size());
      if (!s.ok()) return Explained(s, std::string(kUnsortedFileName) + " cannot be written");
      lines_.clear();
    }
    if (!records_.empty()) {
      Status s = work_.file().WriteAt(nextOffset_, records_.data(), records_.size());
      if (!s.ok()) return Explained(s, "DRUSELOG.WRK cannot be written");
      nextOffset_ += records_.size();
      records_.clear();
    }
    return Status::Ok();
  }

 private:
  File& unsorted_;
  RecordFile& work_;
  std::string lines_;
  Bytes records_;
  uint64_t nextOffset_ = 0;
};

// PRESCIDX.UNS, opened and empty. A file left by an earlier run is deleted and opened again,
// a few times at most. On failure *what says which step failed.
Status OpenEmptyUnsorted(FileSystem& fs, std::unique_ptr<File>* out, std::string* what) {
  Status last;
  for (int attempt = 0; attempt < kEmptyingAttempts; ++attempt) {
    Status s = fs.Open(kUnsortedFileName, OpenMode::kReadWrite, out);
    if (!s.ok()) {
      *what = "The log's work file PRESCIDX.UNS cannot be made.";
      return s;
    }
    uint64_t size = 0;
    s = (*out)->Size(&size);
    if (s.ok() && size == 0) return s;
    out->reset();
    last = s.ok() ? fs.Delete(kUnsortedFileName) : s;
    if (last.ok()) last = Status::IoError("PRESCIDX.UNS was deleted but came back with data");
  }
  *what = "The work file PRESCIDX.UNS of an earlier run cannot be emptied.";
  return last;
}

// The patient of a prescription: PATINDEX.DAT, then PATIENTS.DAT. Matches of one patient come
// back again and again, so both are held close: the whole index (patient numbers are 16-bit,
// so at most 32,767 entries, 128 KiB) and a direct-mapped cache of patient records (1 MiB).
// What is held does not grow with PRESFILE.DAT.
class PatientLookup final {
 public:
  enum class Found { kPatient, kNoPatient, kBeyondFile };

  Status Open(RecordFile& index, RecordFile& patients) {
    patients_ = &patients;
    uint64_t bytes = 0;
    Status s = index.SizeBytes(&bytes);
    if (!s.ok()) return Explained(s, "PATINDEX.DAT");
    index_.resize(size_t(std::min<uint64_t>(bytes, uint64_t(kMostPatients) * kPatientIndexRecordLength)));
    size_t got = 0;
    s = index.file().ReadAt(0, index_.data(), index_.size(), &got);
    if (!s.ok()) return Explained(s, "PATINDEX.DAT");
    index_.resize(got);
    s = patients.Count(&patientRecords_);
    if (!s.ok()) return Explained(s, "PATIENTS.DAT");
    return Status::Ok();
  }

  Status Find(int16_t patientNumber, PatientRecord* out, Found* found) {
    const size_t at = size_t(patientNumber - 1) * kPatientIndexRecordLength;
    if (patientNumber < 1 || at + kPatientIndexRecordLength > index_.size()) {
      *found = Found::kBeyondFile;
      return Status::Ok();
    }
    const int16_t record = GetInt16(index_, at + 2);
    if (record == 0) {
      *found = Found::kNoPatient;
      return Status::Ok();
    }
    if (record < 0 || record > patientRecords_) {
      *found = Found::kBeyondFile;
      return Status::Ok();
    }
    const size_t slot = size_t(record) % kCacheSlots;
    if (cachedRecord_[slot] != record) {
      Status s = patients_->Read(record, &raw_);
      if (!s.ok()) return Explained(s, "PATIENTS.DAT");
      cache_[slot] = DecodePatientRecord(raw_);
      cachedRecord_[slot] = record;
    }
    *out = cache_[slot];
    *found = Found::kPatient;
    return Status::Ok();
  }

 private:
  static constexpr int kMostPatients = 32767;
  static constexpr size_t kCacheSlots = 4096;
  RecordFile* patients_ = nullptr;
  Bytes index_;
  int64_t patientRecords_ = 0;
  std::vector<int16_t> cachedRecord_ = std::vector<int16_t>(kCacheSlots, 0);
  std::vector<PatientRecord> cache_ = std::vector<PatientRecord>(kCacheSlots);
  Bytes raw_;
};

class Scan final {
 public:
  Scan(Program& p, SelectedDrugList& list, const LogDateRange& range)
      : p_(p), list_(list), begin_(DateOrder(range.BeginDate)), end_(DateOrder(range.EndDate)) {}

  ScanResult Run() {
    if (Open() && ScanFile()) Finish();
    return std::move(result_);
  }

 private:
  bool Fail(std::string what, Status why) {
    result_.failed = true;
    result_.problem = LogProblem{std::move(what), std::move(why)};
    return false;
  }

  bool OpenReadOnly(const char* name, size_t recordLength, std::unique_ptr<RecordFile>* out) {
    Status s = OpenRecordFile(p_.host.files(), p_.catalogue.PathOf(name), OpenMode::kReadOnly, recordLength, out);
    if (s.ok()) return true;
    return Fail(std::string(name) + " cannot be opened, so the log cannot be made.", s);
  }

  bool Open() {
    if (!OpenReadOnly("PRESFILE.DAT", kPrescriptionRecordLength, &presFile_) ||
        !OpenReadOnly("PATINDEX.DAT", kPatientIndexRecordLength, &patIndex_) ||
        !OpenReadOnly("PATIENTS.DAT", kPatientRecordLength, &patients_))
      return false;
    std::string what;
    Status s = OpenEmptyUnsorted(p_.host.files(), &unsorted_, &what);
    if (!s.ok()) return Fail(what, s);
    s = OpenRecordFile(p_.host.files(), p_.catalogue.PathOf("DRUSELOG.WRK"), OpenMode::kReadWrite,
                       kLogWorkRecordLength, &work_);
    if (!s.ok()) return Fail("The log's work file DRUSELOG.WRK cannot be opened.", s);
    writer_ = std::make_unique<WorkFileWriter>(*unsorted_, *work_);
    s = patientLookup_.Open(*patIndex_, *patients_);
    if (!s.ok()) return Fail("The patient files cannot be read.", s);
    return true;
  }

  // The last record to scan: NextFreeRecord - 1, or the file's last whole record when the
  // file ends before that (the user is told).
  bool LastRecord(int64_t* last) {
    Bytes header;
    Status s = presFile_->Read(1, &header);
    if (!s.ok()) return Fail("PRESFILE.DAT holds no header record, so the log cannot be made.", s);
    const int64_t promised = int64_t(DecodePrescriptionHeader(header).NextFreeRecord) - 1;
    int64_t records = 0;
    s = presFile_->Count(&records);
    if (!s.ok()) return Fail("The length of PRESFILE.DAT cannot be found.", s);
    *last = std::min(promised, records);
    if (promised > records)
      result_.notes.push_back("PRESFILE.DAT ends at record " + std::to_string(records) +
                              "; its header counts prescriptions to record " + std::to_string(promised) + ".");
    return true;
  }

  bool ScanFile() {
    int64_t last = 0;
    if (!LastRecord(&last)) return false;
    Bytes chunk(kChunkRecords * kPrescriptionRecordLength);
    for (int64_t first = 2; first <= last;) {
      const size_t records = size_t(std::min<int64_t>(int64_t(kChunkRecords), last - first + 1));
      size_t got = 0;
      Status s = presFile_->file().ReadAt(uint64_t(first - 1) * kPrescriptionRecordLength, chunk.data(),
                                          records * kPrescriptionRecordLength, &got);
      if (!s.ok()) return Fail("PRESFILE.DAT cannot be read at record " + std::to_string(first) + ".", s);
      const size_t whole = got / kPrescriptionRecordLength;
      for (size_t i = 0; i < whole; ++i)
        if (!Consider(chunk, i * kPrescriptionRecordLength)) return false;
      if (whole < records) {  // the file was cut short while it was read
        result_.notes.push_back("PRESFILE.DAT ended at record " + std::to_string(first + int64_t(whole) - 1) +
                                " while it was read.");
        break;
      }
      first += int64_t(records);
    }
    return true;
  }

  // One record of the chunk, at byte `at`: the cheap tests on its bytes first, so that only
  // the prescriptions of the log are decoded.
  bool Consider(const Bytes& chunk, size_t at) {
    if (chunk[at + kStatusAt] == 'V') return true;
    const int64_t issued = DateOrder(GetInt32(chunk, at + kIssueDateAt));
    if (issued < begin_ || issued > end_) return true;
    const int16_t drugNumber = GetInt16(chunk, at + kDrugNumberAt);
    for (size_t j = 0; j < list_.entries.size(); ++j) {
      const SelectedDrug& drug = list_.entries[j];
      if (drug.DrugNumber != drugNumber || drug.DrugName.size() != 25 ||
          std::memcmp(chunk.data() + at + kDrugNameAt, drug.DrugName.data(), 25) != 0)
        continue;
      const Bytes raw(chunk.begin() + long(at), chunk.begin() + long(at + kPrescriptionRecordLength));
      if (!Match(j, DecodePrescriptionRecord(raw))) return false;
    }
    return true;
  }

  bool Match(size_t j, const PrescriptionRecord& rx) {
    PatientLookup::Found found;
    Status s = patientLookup_.Find(rx.PatientNumber, &patient_, &found);
    if (!s.ok()) return Fail("The patient files cannot be read.", s);
    if (found == PatientLookup::Found::kNoPatient) return true;  // left out without a word
    if (found == PatientLookup::Found::kBeyondFile) return LeaveOutUnknownPatient();
    if (result_.matchCount == kMostMatches)
      return Fail("More than 32767 prescriptions match: one log can hold no more.",
                  Status::Refused("choose fewer drugs or a shorter range of dates"));

    SelectedDrug& drug = list_.entries[j];
    ++drug.RxFound;
    UseNormalColors(p_);
    WriteAt(p_, int(j) + 5, kCountColumn, IntegerColumn(drug.RxFound, 5));
    p_.host.PresentSoon();

    ++result_.matchCount;
    const std::string line = SortLine(rx.RxNumber, rx.AuthorizedRefills, rx.CurrentRefill, result_.matchCount);
    s = writer_->Add(line, EncodeLogWorkRecord(LogWorkRecordOf(rx, patient_)));
    if (!s.ok()) return Fail("The log's work files cannot be written.", s);
    return true;
  }

  // A patient number beyond PATINDEX.DAT, or a patient record beyond PATIENTS.DAT: the
  // prescription is left out, and the user is told how many were.
  bool LeaveOutUnknownPatient() {
    ++unknownPatients_;
    return true;
  }

  void Finish() {
    Status s = writer_->Flush();
    // DRUSELOG.WRK stays in the data directory after the program has handed over: it goes to
    // disk now, and a log is only printed from records that got there.
    if (s.ok()) s = Explained(work_->Sync(), "DRUSELOG.WRK cannot be put on disk");
    if (!s.ok()) {
      Fail("The log's work files cannot be written.", s);
      return;
    }
    if (unknownPatients_ > 0)
      result_.notes.push_back(std::to_string(unknownPatients_) +
                              " prescription(s) left out: the patient is beyond PATINDEX.DAT or PATIENTS.DAT.");
  }

  Program& p_;
  SelectedDrugList& list_;
  const int64_t begin_;
  const int64_t end_;
  std::unique_ptr<RecordFile> presFile_;
  std::unique_ptr<RecordFile> patIndex_;
  std::unique_ptr<RecordFile> patients_;
  std::unique_ptr<File> unsorted_;
  std::unique_ptr<RecordFile> work_;
  std::unique_ptr<WorkFileWriter> writer_;
  PatientLookup patientLookup_;
  PatientRecord patient_;
  int unknownPatients_ = 0;
  ScanResult result_;
};

}  // namespace

void ShowScanScreen(Program& p, const SelectedDrugList& list, const LogDateRange& range) {
  for (int row = 4; row <= 23; ++row) ClearLine(p, row);
  UseTitleColors(p);
  WriteAt(p, 4, 1, " SELECTED DRUG LIST        # RX FOUND");
  UseNormalColors(p);
  for (size_t i = 0; i < list.entries.size(); ++i) {
    WriteAt(p, int(i) + 5, 1, list.entries[i].DrugName);
    WriteAt(p, int(i) + 5, kCountColumn, "    0");
  }
  WriteAt(p, 16, 1, "DRUG USE LOG BEGINS ON " + range.BeginText + " AND ENDS ON " + range.EndText);
  p.host.PresentSoon();
}

ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range) {
  return Scan(p, list, range).Run();
}

}  // namespace vrd
