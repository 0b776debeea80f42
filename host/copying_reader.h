// A pass over a file that copies each piece through ReadAt into a buffer of its own: the pass
// any File gives, and the one a mapped pass falls back on where a window cannot be mapped.
#pragma once

#include <cstdint>
#include <vector>

#include "host/files.h"

namespace vrd {

class CopyingReader final : public SequentialReader {
 public:
  CopyingReader(File& file, uint64_t offset) : file_(file), offset_(offset) {}
  CopyingReader(const CopyingReader&) = delete;
  CopyingReader& operator=(const CopyingReader&) = delete;

  Status Next(size_t n, const uint8_t** data, size_t* got) override {
    buffer_.resize(n);
    *data = buffer_.data();
    Status s = file_.ReadAt(offset_, buffer_.data(), n, got);
    if (s.ok()) offset_ += *got;
    return s;
  }

  // Where the next piece starts; a pass that gave bytes some other way moves it on.
  uint64_t offset() const { return offset_; }
  void Skip(uint64_t bytes) { offset_ += bytes; }

 private:
  File& file_;
  uint64_t offset_;
  std::vector<uint8_t> buffer_;
};

}  // namespace vrd
