// A file of the set read from its start to its end and nothing kept: how vrd-check and
// vrd-export make sure a file none of the suite's programs opens (TRANFILE.DAT) can be copied
// whole, and the figures they report of it.
#pragma once

#include <cstdint>
#include <functional>

#include "host/files.h"

namespace vrd {

struct ReadThrough {
  Status status;      // the first failure of measuring or reading, or Ok
  uint64_t size = 0;  // what the file measured at the start
  uint64_t read = 0;  // the bytes that could be read; below size where the file was cut short
};

// Reads `file` through in large pieces; `onPiece` (when given) is told the bytes read so far
// and the size after each piece, for a progress line.
inline ReadThrough ReadFileThrough(File& file, const std::function<void(uint64_t read, uint64_t size)>& onPiece = {}) {
  constexpr size_t kPiece = size_t(1) << 20;
  ReadThrough r;
  r.status = file.Size(&r.size);
  if (!r.status.ok()) return r;
  std::unique_ptr<SequentialReader> reader = file.ReadFrom(0);
  for (;;) {
    const uint8_t* data = nullptr;
    size_t got = 0;
    r.status = reader->Next(kPiece, &data, &got);
    if (!r.status.ok() || got == 0) break;
    r.read += got;
    if (onPiece) onPiece(r.read, r.size);
  }
  if (r.status.ok()) r.status = reader->Finish();
  return r;
}

}  // namespace vrd
