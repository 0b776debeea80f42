#include "usagelog/log_scan.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "common/prescription_records.h"
#include "common/screen_kit.h"
#include "usagelog/integer_columns.h"
#include "usagelog/log_match_rule.h"
#include "usagelog/log_sort.h"
#include "usagelog/log_work_record.h"
#include "usagelog/patient_name_cache.h"
#include "usagelog/prescription_pass.h"
#include "usagelog/screen_places.h"
#include "usagelog/sort_line.h"
#include "usagelog/unsorted_file.h"
#include "usagelog/work_file_writer.h"

namespace vrd {

namespace {

// One scan: the files opened, the pass, and what this thread does with each piece in record
// order: look up the patient, number each match, write it, show the counts.
class Scan final {
 public:
  // threads: unset, chosen from the file's size and the processors allowed.
  Scan(Program& p, SelectedDrugList& list, const LogDateRange& range, std::optional<int> threads)
      : p_(p), list_(list), rule_(list, range), threads_(threads) {}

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
    s = OpenRecordFile(p_.host.files(), p_.catalogue.PathOf("DRUSELOG.WRK"), OpenMode::kReadWrite, kLogWorkRecordLength,
                       &work_);
    if (!s.ok()) return Fail("The log's work file DRUSELOG.WRK cannot be opened.", s);
    s = patientNames_.Open(*patIndex_, *patients_);
    if (!s.ok()) return Fail("The patient files cannot be read.", s);
    writer_ = std::make_unique<WorkFileWriter>(*unsorted_, *work_);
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
    Threads& host = p_.host.threads();
    const int allowed = host.ProcessorsAllowed();
    const int threads = threads_ ? std::clamp(*threads_, 1, allowed) : ThreadsForPass(allowed, last - 1);
    const PieceTaker take = [this](const Piece& piece) { return Take(piece); };
    if (threads == 1)
      PassOnOneThread(presFile_->file(), rule_, 2, last, take);
    else
      PassOnThreads(host, threads, presFile_->file(), rule_, 2, last, take);
    return !result_.failed;
  }

  // Numbers and writes the matches of one piece. False when the pass ends here: the piece
  // could not be read, a match could not be written, or the file ended within the piece.
  bool Take(const Piece& piece) {
    const bool goOn = TakeMatches(piece);
    ShowCounts();
    return goOn;
  }

  bool TakeMatches(const Piece& piece) {
    if (!piece.read.ok())
      return Fail("PRESFILE.DAT cannot be read at record " + std::to_string(piece.first) + ".", piece.read);
    for (const FoundRecord& f : piece.found)
      if (!Match(f)) return false;
    if (piece.whole < piece.records) {  // the file was cut short while it was read
      result_.notes.push_back("PRESFILE.DAT ended at record " + std::to_string(piece.first + int64_t(piece.whole) - 1) +
                              " while it was read.");
      return false;
    }
    return true;
  }

  bool Match(const FoundRecord& f) {
    PatientNameCache::Found found = PatientNameCache::Found::kNoPatient;
    std::string_view patientName;
    Status s = patientNames_.Find(f.patientNumber, &patientName, &found);
    if (!s.ok()) return Fail("The patient files cannot be read.", s);
    if (found == PatientNameCache::Found::kNoPatient) return true;  // left out without a word
    if (found == PatientNameCache::Found::kBeyondFile) {
      ++unknownPatients_;  // left out; the user is told how many were
      return true;
    }
    if (result_.matchCount == kMostMatches)
      return Fail("More than 32767 prescriptions match: one log can hold no more.",
                  Status::Refused("choose fewer drugs or a shorter range of dates"));

    ++list_.entries[f.entry].RxFound;
    ++result_.matchCount;
    char* line = writer_->NextLine();
    std::memcpy(line, f.line.data(), f.line.size());
    PutSortLineMatchNumber(line, result_.matchCount);
    uint8_t* record = writer_->NextRecord();
    std::memcpy(record, f.work.data(), f.work.size());
    PutLogWorkRecordPatientName(patientName, record);
    s = writer_->Added();
    if (!s.ok()) return Fail("The log's work files cannot be written.", s);
    return true;
  }

  // The drugs' counts on their rows as they grow, once a piece; the host puts them on the
  // terminal at its own pace.
  void ShowCounts() {
    bool changed = false;
    for (size_t j = 0; j < list_.entries.size(); ++j) {
      const int32_t count = list_.entries[j].RxFound;
      if (count == shownCounts_[j]) continue;
      char column[5];
      PutIntegerColumn(column, count, sizeof column);
      UseNormalColors(p_);
      WriteAt(p_, displog::kScanFirstDrugRow + int(j), displog::kScanCountColumn,
              std::string_view(column, sizeof column));
      shownCounts_[j] = count;
      changed = true;
    }
    if (changed) p_.host.PresentSoon();
  }

  void Finish() {
    Status s = writer_->Flush();
    // DRUSELOG.WRK stays in the data directory after the program has handed over: it goes to
    // disk now, and a log is only printed from records that got there.
    if (s.ok()) s = work_->Sync().WithContext("DRUSELOG.WRK cannot be put on disk");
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
  const MatchRule rule_;
  const std::optional<int> threads_;
  std::vector<int32_t> shownCounts_ = std::vector<int32_t>(list_.entries.size(), 0);
  std::unique_ptr<RecordFile> presFile_;
  std::unique_ptr<RecordFile> patIndex_;
  std::unique_ptr<RecordFile> patients_;
  std::unique_ptr<File> unsorted_;
  std::unique_ptr<RecordFile> work_;
  std::unique_ptr<WorkFileWriter> writer_;
  PatientNameCache patientNames_;
  int unknownPatients_ = 0;
  ScanResult result_;
};

}  // namespace

void ShowScanScreen(Program& p, const SelectedDrugList& list, const LogDateRange& range) {
  ClearRows(p, displog::kScanClearFirstRow, displog::kScanClearLastRow);
  UseTitleColors(p);
  WriteAt(p, displog::kScanHeadingAt, " SELECTED DRUG LIST        # RX FOUND");
  UseNormalColors(p);
  for (size_t i = 0; i < list.entries.size(); ++i) {
    WriteAt(p, displog::kScanFirstDrugRow + int(i), 1, list.entries[i].DrugName);
    WriteAt(p, displog::kScanFirstDrugRow + int(i), displog::kScanCountColumn, "    0");
  }
  WriteAt(p, displog::kScanRangeAt, "DRUG USE LOG BEGINS ON " + range.BeginText + " AND ENDS ON " + range.EndText);
  p.host.PresentSoon();
}

ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range) {
  return Scan(p, list, range, std::nullopt).Run();
}

ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range, int threads) {
  return Scan(p, list, range, threads).Run();
}

}  // namespace vrd
