#include "usagelog/work_file_writer.h"

#include "usagelog/log_sort.h"
#include "usagelog/log_work_record.h"
#include "usagelog/sort_line.h"

namespace vrd {

namespace {

// Work-file bytes gathered before they are written.
constexpr size_t kWriteBytes = 64 * 1024;
// DRUSELOG.WRK bytes written between two requests to start putting them on disk.
constexpr uint64_t kSyncStartBytes = 512 * 1024;

}  // namespace

WorkFileWriter::WorkFileWriter(File& unsorted, RecordFile& work) : unsorted_(unsorted), work_(work) {
  // The room is kept from one write to the next.
  lines_.reserve(kWriteBytes + kSortLineLength + 2);
  records_.reserve(kWriteBytes + kLogWorkRecordLength);
}

char* WorkFileWriter::NextLine() {
  const size_t at = lines_.size();
  lines_.resize(at + kSortLineLength);
  lines_ += "\r\n";
  return lines_.data() + at;
}

uint8_t* WorkFileWriter::NextRecord() {
  const size_t at = records_.size();
  records_.resize(at + kLogWorkRecordLength);
  return records_.data() + at;
}

Status WorkFileWriter::Added() {
  return lines_.size() + records_.size() >= kWriteBytes ? WriteGathered() : Status::Ok();
}

Status WorkFileWriter::WriteGathered() {
  if (!lines_.empty()) {
    Status s = unsorted_.Append(lines_.data(), lines_.size());
    if (!s.ok()) return s.WithContext(std::string(kUnsortedFileName) + " cannot be written");
    lines_.clear();
  }
  if (!records_.empty()) {
    Status s = work_.file().WriteAt(nextOffset_, records_.data(), records_.size());
    if (!s.ok()) return s.WithContext("DRUSELOG.WRK cannot be written");
    nextOffset_ += records_.size();
    records_.clear();
    // DRUSELOG.WRK is put on disk when the scan ends; its writing starts as it grows, while
    // the scan goes on, so that little is left to wait for then.
    if (nextOffset_ - startedSyncAt_ >= kSyncStartBytes) {
      work_.file().StartSync();
      startedSyncAt_ = nextOffset_;
    }
  }
  return Status::Ok();
}

}  // namespace vrd
