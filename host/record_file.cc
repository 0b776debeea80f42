/*
 * Maps record numbers, counted from 1, to byte offsets in a File, and supplies File's defaults for
 * locking and for sequential reading. RecordFile works with one fixed record length and leaves the
 * input and output to the File it holds.
 */
#include "host/files.h"

#include "host/copying_reader.h"

namespace vrd {

Status File::Lock(LockKind, uint64_t, uint64_t) { return Status::NoLocks("this file keeps no record locks"); }

std::unique_ptr<SequentialReader> File::ReadFrom(uint64_t offset) {
  return std::make_unique<CopyingReader>(*this, offset);
}

// A partial record at the end is not counted: 250 bytes at length 100 give 2.
Status RecordFile::Count(int64_t* records) {
  uint64_t bytes = 0;
  Status s = file_->Size(&bytes);
  *records = s.ok() ? int64_t(bytes / recordLength_) : 0;
  return s;
}

// The buffer is sized before any check, so it has the record length even on failure. At length
// 100, record 3 starts at byte 200.
Status RecordFile::Read(int64_t n, std::vector<uint8_t>* out) {
  out->assign(recordLength_, 0);
  if (n < 1) return Status::NotFound("record " + std::to_string(n) + " does not exist");
  size_t got = 0;
  Status s = file_->ReadAt(uint64_t(n - 1) * recordLength_, out->data(), recordLength_, &got);
  if (!s.ok()) return s;
  if (got < recordLength_) return Status::NotFound("record " + std::to_string(n) + " lies beyond the end of the file");
  return Status::Ok();
}

Status RecordFile::Write(int64_t n, const std::vector<uint8_t>& record) {
  if (n < 1) return Status::IoError("record number " + std::to_string(n) + " cannot be written");
  if (record.size() != recordLength_) return Status::IoError("record of the wrong length");
  return file_->WriteAt(uint64_t(n - 1) * recordLength_, record.data(), record.size());
}

Status OpenRecordFile(FileSystem& fs, const std::string& dosPath, OpenMode mode, size_t recordLength,
                      std::unique_ptr<RecordFile>* out) {
  std::unique_ptr<File> file;
  Status s = fs.Open(dosPath, mode, &file);
  if (!s.ok()) return s;
  *out = std::make_unique<RecordFile>(std::move(file), recordLength);
  return Status::Ok();
}

}  // namespace vrd
