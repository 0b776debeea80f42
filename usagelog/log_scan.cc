#include "usagelog/log_scan.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <memory>
#include <string_view>

#include "common/prescription_records.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/work_crew.h"
#include "usagelog/integer_columns.h"
#include "usagelog/log_sort.h"
#include "usagelog/log_work_record.h"
#include "usagelog/sort_line.h"

namespace vrd {

namespace {

constexpr int kCountColumn = 33;
// Records in a helper's piece of PRESFILE.DAT: 256 KiB, read into a buffer that stays in the
// processor's cache while it is searched. Two rounds of pieces are held whatever the file's size.
constexpr size_t kPieceRecords = 1024;
// Work-file bytes gathered before they are written.
constexpr size_t kFlushBytes = 64 * 1024;
// DRUSELOG.WRK bytes written between two requests to start putting them on disk.
constexpr uint64_t kSyncStartBytes = 512 * 1024;
// Tries at emptying a PRESCIDX.UNS left by an earlier run before giving up.
constexpr int kEmptyingAttempts = 3;
// The scan reads the fields it tests in place; the printable columns are taken by
// PutLogWorkRecordPrescriptionColumns.
namespace rx = prescription_field;
constexpr size_t kPatientNameWidth = log_work_field::PatientName.width;

std::string PatientName(const PatientRecord& patient) {
  return PadRight(Trim(patient.FirstName) + " " + Trim(patient.LastName), kPatientNameWidth);
}

// Appends to PRESCIDX.UNS and writes DRUSELOG.WRK records 1, 2, ... in gathered writes. The
// lines and records of a match are written in place at the end of the gathered bytes, whose
// room is kept from one write to the next. With a helper, the bytes gathered are written on
// it while the next are gathered; a write that fails is told at the next hand-over or at the
// end. Without one, a write that fails is told at once, and the pass ends at it.
class WorkFileWriter final {
 public:
  WorkFileWriter(File& unsorted, RecordFile& work, bool onHelper)
      : unsorted_(unsorted), work_(work), writer_(onHelper ? 1 : 0) {
    for (Gathered* g : {&gathering_, &writing_}) {
      g->lines.reserve(kFlushBytes + kSortLineLength + 2);
      g->records.reserve(kFlushBytes + kLogWorkRecordLength);
    }
  }

  // Room for the next sort line (its CR LF already in place) and the next work record; the
  // match is complete once Added is called.
  char* NextLine() {
    std::string& lines = gathering_.lines;
    const size_t at = lines.size();
    lines.resize(at + kSortLineLength);
    lines += "\r\n";
    return lines.data() + at;
  }
  uint8_t* NextRecord() {
    Bytes& records = gathering_.records;
    const size_t at = records.size();
    records.resize(at + kLogWorkRecordLength);
    return records.data() + at;
  }
  Status Added() { return gathering_.size() >= kFlushBytes ? HandOver() : Status::Ok(); }

  // Everything gathered, written; returns once it is.
  Status Flush() {
    Status s = HandOver();
    writer_.Wait();
    return s.ok() ? written_ : s;
  }

 private:
  struct Gathered {
    std::string lines;
    Bytes records;
    size_t size() const { return lines.size() + records.size(); }
  };

  Status HandOver() {
    writer_.Wait();
    if (!written_.ok()) return written_;
    std::swap(gathering_, writing_);
    gathering_.lines.clear();
    gathering_.records.clear();
    writer_.Start([this](int) { written_ = Write(writing_); });
    return writer_.helpers() == 0 ? written_ : Status::Ok();  // without a helper it is written
  }

  Status Write(const Gathered& g) {
    if (!g.lines.empty()) {
      Status s = unsorted_.Append(g.lines.data(), g.lines.size());
      if (!s.ok()) return s.WithContext(std::string(kUnsortedFileName) + " cannot be written");
    }
    if (!g.records.empty()) {
      Status s = work_.file().WriteAt(nextOffset_, g.records.data(), g.records.size());
      if (!s.ok()) return s.WithContext("DRUSELOG.WRK cannot be written");
      nextOffset_ += g.records.size();
      // DRUSELOG.WRK is put on disk when the scan ends; its writing starts as it grows, while
      // the scan goes on, so that little is left to wait for then.
      if (nextOffset_ - startedSyncAt_ >= kSyncStartBytes) {
        work_.file().StartSync();
        startedSyncAt_ = nextOffset_;
      }
    }
    return Status::Ok();
  }

  File& unsorted_;
  RecordFile& work_;
  Gathered gathering_;
  Gathered writing_;
  uint64_t nextOffset_ = 0;
  uint64_t startedSyncAt_ = 0;
  Status written_;   // how the last write went
  WorkCrew writer_;  // last: it ends (waiting for a write on its way) before the bytes go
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
// so at most 32,767 entries, 128 KiB) and a direct-mapped cache of the names the log shows
// (140 KiB). What is held does not grow with PRESFILE.DAT.
class PatientNameCache final {
 public:
  enum class Found { kPatient, kNoPatient, kBeyondFile };

  Status Open(RecordFile& index, RecordFile& patients) {
    patients_ = &patients;
    uint64_t bytes = 0;
    Status s = index.SizeBytes(&bytes);
    if (!s.ok()) return s.WithContext("PATINDEX.DAT");
    index_.resize(size_t(std::min<uint64_t>(bytes, uint64_t(kMostPatients) * kPatientIndexRecordLength)));
    size_t got = 0;
    s = index.file().ReadAt(0, index_.data(), index_.size(), &got);
    if (!s.ok()) return s.WithContext("PATINDEX.DAT");
    index_.resize(got);
    s = patients.Count(&patientRecords_);
    if (!s.ok()) return s.WithContext("PATIENTS.DAT");
    return Status::Ok();
  }

  // *name, when the patient is found: the patient's name as the log shows it, 35 characters,
  // valid until the next call.
  Status Find(int16_t patientNumber, std::string_view* name, Found* found) {
    const size_t at = size_t(patientNumber - 1) * kPatientIndexRecordLength;
    if (patientNumber < 1 || at + kPatientIndexRecordLength > index_.size()) {
      *found = Found::kBeyondFile;
      return Status::Ok();
    }
    const int16_t record = GetField(index_.data() + at, patient_index_field::PatientRecordNumber);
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
      if (!s.ok()) return s.WithContext("PATIENTS.DAT");
      const std::string shown = PatientName(DecodePatientRecord(raw_));
      std::memcpy(names_[slot].data(), shown.data(), kPatientNameWidth);
      cachedRecord_[slot] = record;
    }
    *name = std::string_view(names_[slot].data(), kPatientNameWidth);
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
  std::vector<std::array<char, kPatientNameWidth>> names_ =
      std::vector<std::array<char, kPatientNameWidth>>(kCacheSlots);
  Bytes raw_;
};

// What the pass looks for, fixed for the whole pass: the helpers read it at once.
class MatchRule final {
 public:
  MatchRule(const SelectedDrugList& list, const LogDateRange& range) : window_(range) {
    for (const SelectedDrug& drug : list.entries) {
      listed_.set(uint16_t(drug.DrugNumber));
      drugs_.push_back(ListedDrug{drug.DrugNumber, drug.DrugName});
    }
  }

  // Nearly every record is for a drug outside the log, so the drug number, one look in a
  // table of all 65,536, turns most records away before anything else of them is read.
  bool Listed(const uint8_t* record) const { return listed_.test(uint16_t(GetField(record, rx::DrugNumber))); }

  // Whether a record of a listed drug number is one for list entry j: not void, issued within
  // the range, and the drug's name as listed.
  bool Matches(const uint8_t* record, size_t j) const {
    const ListedDrug& drug = drugs_[j];
    return drug.number == GetField(record, rx::DrugNumber) && drug.name.size() == rx::DrugName.width &&
           std::memcmp(record + rx::DrugName.at, drug.name.data(), rx::DrugName.width) == 0 &&
           GetField(record, rx::Status) != 'V' && window_.Holds(GetField(record, rx::IssueDate));
  }

  size_t entries() const { return drugs_.size(); }

 private:
  struct ListedDrug {
    int16_t number;
    std::string name;
  };
  std::bitset<65536> listed_;
  std::vector<ListedDrug> drugs_;
  const LogDateWindow window_;
};

// A match as a helper finds it: its sort line and work record made from the prescription's
// own bytes, and what the pass still needs for what only it may do (look up the patient,
// number the match and write it).
struct FoundRecord {
  size_t entry;
  int16_t patientNumber;
  std::array<char, kSortLineLength> line;  // the match's number still blank
  std::array<uint8_t, kLogWorkRecordLength> work;
};

// One helper's piece of PRESFILE.DAT in a round of the pass: read into a buffer of its own
// (kept from round to round), then looked through for matches, in record order.
struct Piece {
  int64_t first = 0;   // its first record
  size_t records = 0;  // records asked for: 0 past the last
  size_t whole = 0;    // records read whole (fewer only where the file ended)
  Status read;
  Bytes bytes;
  std::vector<FoundRecord> found;
};

void ReadAndSearch(File& presFile, const MatchRule& rule, Piece* piece) {
  piece->found.clear();
  piece->whole = 0;
  piece->read = Status::Ok();
  if (piece->records == 0) return;
  piece->bytes.resize(piece->records * kPrescriptionRecordLength);
  size_t got = 0;
  piece->read = presFile.ReadAt(uint64_t(piece->first - 1) * kPrescriptionRecordLength, piece->bytes.data(),
                                piece->bytes.size(), &got);
  if (!piece->read.ok()) return;
  piece->whole = got / kPrescriptionRecordLength;
  for (size_t i = 0; i < piece->whole; ++i) {
    const uint8_t* record = piece->bytes.data() + i * kPrescriptionRecordLength;
    if (!rule.Listed(record)) continue;
    for (size_t j = 0; j < rule.entries(); ++j) {
      if (!rule.Matches(record, j)) continue;
      FoundRecord& f = piece->found.emplace_back();
      f.entry = j;
      f.patientNumber = GetField(record, rx::PatientNumber);
      PutSortLineKey(f.line.data(), GetField(record, rx::RxNumber), GetField(record, rx::AuthorizedRefills),
                     GetField(record, rx::CurrentRefill));
      PutLogWorkRecordPrescriptionColumns(record, f.work.data());
    }
  }
}

// The pieces of one round, one a helper, in record order.
using Round = std::vector<Piece>;

class Scan final {
 public:
  Scan(Program& p, SelectedDrugList& list, const LogDateRange& range, int helpers)
      : p_(p), list_(list), rule_(list, range), helpers_(helpers) {}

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

  // PRESFILE.DAT in rounds of one piece a helper. The helpers read and search the pieces of
  // one round while this thread numbers and writes the matches of the round before.
  bool ScanFile() {
    int64_t last = 0;
    if (!LastRecord(&last)) return false;
    // A small file is over before helpers would have started.
    const int helpers = last - 1 > 4 * int64_t(kPieceRecords) ? helpers_ : 0;
    writer_ = std::make_unique<WorkFileWriter>(*unsorted_, *work_, helpers > 0);
    // The rounds outlive the crew: however the scan ends, no helper is left writing into them.
    std::array<Round, 2> rounds;
    WorkCrew crew(helpers);
    for (Round& round : rounds) round.resize(size_t(crew.parts()));
    File& presFile = presFile_->file();
    size_t now = 0;  // rounds[now]: the round the helpers take; rounds[1 - now]: the one before
    bool before = false;
    for (int64_t first = 2;; first += int64_t(kPieceRecords) * crew.parts()) {
      const bool more = first <= last;
      if (more) {
        Round& round = rounds[now];
        for (size_t i = 0; i < round.size(); ++i) {
          round[i].first = first + int64_t(i * kPieceRecords);
          round[i].records = size_t(std::clamp<int64_t>(last - round[i].first + 1, 0, int64_t(kPieceRecords)));
        }
        crew.Start([&](int part) { ReadAndSearch(presFile, rule_, &round[size_t(part)]); });
      }
      const bool goOn = !before || Take(rounds[1 - now]);
      if (more) crew.Wait();
      if (!goOn || !more) return !result_.failed;
      before = true;
      now = 1 - now;
    }
  }

  // Numbers and writes the matches of one round, in record order. False when the pass ends
  // here: the file ended within the round, or it failed (a piece could not be read, a match
  // could not be written).
  bool Take(const Round& round) {
    const bool goOn = TakePieces(round);
    ShowCounts();
    return goOn;
  }

  bool TakePieces(const Round& round) {
    for (const Piece& piece : round) {
      if (piece.records == 0) return true;
      if (!piece.read.ok())
        return Fail("PRESFILE.DAT cannot be read at record " + std::to_string(piece.first) + ".", piece.read);
      for (const FoundRecord& f : piece.found)
        if (!Match(f)) return false;
      if (piece.whole < piece.records) {  // the file was cut short while it was read
        result_.notes.push_back("PRESFILE.DAT ended at record " + std::to_string(piece.first + int64_t(piece.whole) - 1) +
                                " while it was read.");
        return false;
      }
    }
    return true;
  }

  bool Match(const FoundRecord& f) {
    PatientNameCache::Found found = PatientNameCache::Found::kNoPatient;
    std::string_view patientName;
    Status s = patientNames_.Find(f.patientNumber, &patientName, &found);
    if (!s.ok()) return Fail("The patient files cannot be read.", s);
    if (found == PatientNameCache::Found::kNoPatient) return true;  // left out without a word
    if (found == PatientNameCache::Found::kBeyondFile) return LeaveOutUnknownPatient();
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

  // The drugs' counts on their rows as they grow, once a round; the host puts them on the
  // terminal at its own pace.
  void ShowCounts() {
    bool changed = false;
    for (size_t j = 0; j < list_.entries.size(); ++j) {
      const int32_t count = list_.entries[j].RxFound;
      if (count == shownCounts_[j]) continue;
      char column[5];
      PutIntegerColumn(column, count, sizeof column);
      UseNormalColors(p_);
      WriteAt(p_, int(j) + 5, kCountColumn, std::string_view(column, sizeof column));
      shownCounts_[j] = count;
      changed = true;
    }
    if (changed) p_.host.PresentSoon();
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
  const int helpers_;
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

void KeepFreedMemoryForReuse() {
  // Blocks up to 32 MiB (the most this allocator takes from the heap) come from the heap, and
  // the heap's free top is kept up to 64 MiB: both only ever hold the log's own few MiB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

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

ScanResult ScanPrescriptions(Program& p, SelectedDrugList& list, const LogDateRange& range, int helpers) {
  return Scan(p, list, range, helpers).Run();
}

}  // namespace vrd
