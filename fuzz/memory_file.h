// A File held in memory, for the fuzzers: the walks read arbitrary file contents without a
// trip through the disk. Every read and write is checked against the bytes held, so a read
// outside the file is caught here as well as by the address sanitizer.
#pragma once

#include <memory>
#include <string>

#include "host/files.h"

namespace vrd::fuzz {

class MemoryFile final : public File {
 public:
  explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
  Status Size(uint64_t* bytes) override;
  Status ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) override;
  Status WriteAt(uint64_t offset, const void* data, size_t n) override;
  Status Append(const void* data, size_t n) override;
  Status Truncate(uint64_t length) override;
  Status Sync() override { return Status::Ok(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A record file over these bytes; *view (when given) is the file underneath, for checks.
std::unique_ptr<RecordFile> MemoryRecordFile(std::string bytes, size_t recordLength, MemoryFile** view = nullptr);

// Splits fuzz input into pieces at a four-byte marker, so that one input can stand for
// several files and the seeds stay readable.
std::vector<std::string> SplitInput(const uint8_t* data, size_t size, size_t pieces);

// Stops the run with a message when an invariant does not hold (libFuzzer reports the abort).
void Require(bool condition, const char* what);

}  // namespace vrd::fuzz
