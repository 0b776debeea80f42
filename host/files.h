// Files as the suite reaches them: by DOS path ("C:\VRD\DAT\DRUGS.DAT"), through the drive
// folders of the host. Every method says what it leaves behind when it fails.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/status.h"

namespace vrd {

// A pass over a file from front to back in large pieces. It reads the File it came from,
// which must outlive it.
class SequentialReader {
 public:
  virtual ~SequentialReader() = default;
  // The next piece: up to n bytes from where the previous piece ended. *data stays valid until
  // the next call or the reader's end; *got is below n only where the file ends.
  virtual Status Next(size_t n, const uint8_t** data, size_t* got) = 0;
  // Ends the pass once the last piece has been looked at: fails where that piece did not hold
  // what the file held when it was given (the file was cut short under it).
  virtual Status Finish() { return Status::Ok(); }
};

// What a record lock claims of its bytes: a shared lock keeps writers out, an exclusive one
// keeps every other holder out; kUnlocked gives a lock up.
enum class LockKind { kUnlocked, kShared, kExclusive };

// One open file. Reads and writes are whole calls: a write either reaches the file in full or
// fails with a status (a short write is retried until done or an error).
class File {
 public:
  virtual ~File() = default;
  // Current length in bytes.
  virtual Status Size(uint64_t* bytes) = 0;
  // Reads up to n bytes at offset; *got is how many the file had (fewer at its end). Several
  // threads may read one file at once, while nothing else is done with it.
  virtual Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) = 0;
  // Writes n bytes at offset, extending the file if needed. On failure the bytes at that place
  // may be partly written; callers keep record writes to one call so that a failure is reported.
  virtual Status WriteAt(uint64_t offset, const void* data, size_t n) = 0;
  // Writes n bytes at the end of the file.
  virtual Status Append(const void* data, size_t n) = 0;
  // Cuts the file to the given length.
  virtual Status Truncate(uint64_t length) = 0;
  // Has the system put the file's data on disk (fsync).
  virtual Status Sync() = 0;
  // Asks the system to start putting what has been written on disk, and returns at once: a
  // Sync to come then has less to wait for. Only a hint: Sync reports what goes wrong.
  virtual void StartSync() {}
  // Takes or gives up a record lock on `length` bytes from `offset` (they need not exist yet),
  // without waiting. The lock belongs to this open file: it goes when the file is closed or the
  // program ends, however it ends, and a second open file of the same program is a second
  // holder. Locks are advisory: they keep out only the suite's own programs, which ask first.
  // Fails, leaving this file's locks as they were, with kLocked when another holder's lock
  // covers any of the bytes, kNoLocks when the file system keeps no record locks, and
  // kNotPermitted for an exclusive lock on a file opened only for reading.
  virtual Status Lock(LockKind kind, uint64_t offset, uint64_t length);
  // True when the path this file was opened by names another file now, or none: the file was
  // replaced (a new one renamed over it) or deleted since. A file that cannot tell says false.
  virtual bool Replaced() { return false; }
  // A pass from offset on. This one copies each piece through ReadAt into a buffer of its own;
  // a file can give its pages in place instead.
  virtual std::unique_ptr<SequentialReader> ReadFrom(uint64_t offset);
};

enum class OpenMode {
  kReadWrite,          // random access; an absent file is created empty (as the suite's OPEN does)
  kReadWriteExisting,  // random access; an absent file is NotFound, nothing is created
  kReadOnly,           // an absent file is NotFound
  kCreateNew,          // random access; made new, empty: anything already at the name (a file,
                       // a link) fails, so that a temporary file never writes through a link
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Turns a DOS path into the host path it stands for. Fails with kBadPath (message names the
  // DOS path and the host path tried) for an unmapped drive or a path leaving its drive folder.
  virtual Status Resolve(const std::string& dosPath, std::string* hostPath) = 0;
  virtual Status Open(const std::string& dosPath, OpenMode mode, std::unique_ptr<File>* file) = 0;
  // Removes the file; an absent file is NotFound.
  virtual Status Delete(const std::string& dosPath) = 0;
  virtual bool Exists(const std::string& dosPath) = 0;
};

// A file of fixed-length records numbered from 1, over a File.
class RecordFile final {
 public:
  RecordFile(std::unique_ptr<File> file, size_t recordLength) : file_(std::move(file)), recordLength_(recordLength) {}
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  size_t recordLength() const { return recordLength_; }
  Status SizeBytes(uint64_t* bytes) { return file_->Size(bytes); }
  // Number of whole records in the file.
  Status Count(int64_t* records);
  // Reads record n into out (resized to the record length). A record wholly or partly beyond
  // the end of the file, or n < 1, gives NotFound; out then holds what the file had, zero-filled.
  Status Read(int64_t n, std::vector<uint8_t>* out);
  // Writes record n whole. n < 1 is refused.
  Status Write(int64_t n, const std::vector<uint8_t>& record);
  Status Sync() { return file_->Sync(); }
  File& file() { return *file_; }

 private:
  std::unique_ptr<File> file_;
  size_t recordLength_;
};

// Opens a record file.
Status OpenRecordFile(FileSystem& fs, const std::string& dosPath, OpenMode mode, size_t recordLength,
                      std::unique_ptr<RecordFile>* out);

}  // namespace vrd
