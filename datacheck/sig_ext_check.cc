#include "datacheck/sig_ext_check.h"

#include <unordered_set>

#include "common/prescription_records.h"
#include "common/record_text_fields.h"
#include "datacheck/record_stream.h"
#include "datacheck/text_fields.h"

namespace vrd::check {

namespace {
constexpr const char* kFile = "SIGEXT.DAT";
// Walks made for loops at the most: a file of nothing but loops cannot hold the check up.
constexpr int kMostWalks = 10000;
constexpr std::span<const TextSpan> kTextFields = record_text::kSigExt;
constexpr TextUse kTextUse{kFile, "RXCOPY shows them in the directions and prints them on the label"};
}  // namespace

void SigExtCheck::Begin(DataSet& set, Report& report) {
  CheckedFile f = OpenChecked(set, report, kFile, kSigExtRecordLength,
                              "RXCOPY prints the directions of prescriptions with continuations without them");
  if (!f.file) return;
  file_ = std::move(f.file);
  records_ = f.records;
  linkedOnce_.assign(size_t(records_) + 1, false);
  linkedTwice_ = linkedOnce_;
  referenced_ = linkedOnce_;
  textFault_ = linkedOnce_;
  Status s = StreamRecords(*file_, 1, records_, [&](int64_t n, const uint8_t* bytes) {
    if (HasUnwrittenText(bytes, kTextFields)) {
      textFault_[size_t(n)] = true;
      anyTextFault_ = true;
    }
    const int64_t next = GetField(bytes, sig_ext_field::NextExtension);
    if (next == 0) return;
    if (next < 1 || next > records_) {
      report.Add(
          {kFile, n, "NextExtension", "link-out-of-range",
           "link to record " + std::to_string(next) + " lies outside the file (1 to " + std::to_string(records_) + ")",
           "RXCOPY prints the directions up to here and says they were cut short"});
      return;
    }
    if (linkedOnce_[size_t(next)]) linkedTwice_[size_t(next)] = true;
    linkedOnce_[size_t(next)] = true;
  });
  if (!s.ok())
    report.Add(
        {kFile, 0, "", "file-unreadable", "the file cannot be read: " + s.message(), "RXCOPY meets the same failure"});
}

void SigExtCheck::Finish(Report& report) {
  if (!file_) return;
  FindLoops(report);
  if (anyTextFault_) ReportReachedText(report);
}

// Continuations that hold no directions are reported only where a valid prescription's chain
// reaches them: a record no chain uses is never shown. Each record is walked once at most.
void SigExtCheck::ReportReachedText(Report& report) {
  std::vector<bool> walked(size_t(records_) + 1, false);
  Bytes record;
  for (int64_t start = 1; start <= records_; ++start) {
    if (!referenced_[size_t(start)]) continue;
    for (int64_t p = start; p >= 1 && p <= records_ && !walked[size_t(p)];) {
      walked[size_t(p)] = true;
      if (!file_->Read(p, &record).ok()) break;
      if (textFault_[size_t(p)]) ReportUnwrittenText(report, kTextUse, p, record.data(), kTextFields);
      p = GetField(record.data(), sig_ext_field::NextExtension);
    }
  }
}

void SigExtCheck::FindLoops(Report& report) {
  // A chain that comes back on itself holds a record linked twice, or links back to the record
  // a prescription starts it at; only from those can a walk come back.
  std::unordered_set<int64_t> seen;
  std::vector<bool> loopReported(size_t(records_) + 1, false);
  Bytes record;
  int walks = 0;
  for (int64_t start = 1; start <= records_ && walks < kMostWalks; ++start) {
    const bool suspect = linkedTwice_[size_t(start)] || (linkedOnce_[size_t(start)] && referenced_[size_t(start)]);
    if (!suspect) continue;
    ++walks;
    seen.clear();
    for (int64_t p = start, before = 0; p >= 1 && p <= records_;) {
      if (!seen.insert(p).second) {
        if (!loopReported[size_t(before)])
          report.Add({kFile, before, "NextExtension", "chain-loop",
                      "link back to record " + std::to_string(p) + ", earlier in the same chain",
                      "RXCOPY prints the directions up to here and says they were cut short"});
        loopReported[size_t(before)] = true;
        break;
      }
      if (!file_->Read(p, &record).ok()) break;
      before = p;
      p = GetField(record.data(), sig_ext_field::NextExtension);
    }
  }
}

}  // namespace vrd::check
