/*
 * Serves file reads, writes and resizing from one string, and wraps such a file as a RecordFile
 * for the fuzz targets. SplitInput cuts one input into the contents of several files. Require
 * aborts the run when a check fails.
 */
#include "fuzz/memory_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace vrd::fuzz {

Status MemoryFile::Size(uint64_t* bytes) {
  *bytes = bytes_.size();
  return Status::Ok();
}

Status MemoryFile::ReadAt(uint64_t offset, void* buffer, size_t n, size_t* got) {
  *got = 0;
  if (offset >= bytes_.size()) return Status::Ok();
  *got = std::min<uint64_t>(n, bytes_.size() - offset);
  std::memcpy(buffer, bytes_.data() + offset, *got);
  return Status::Ok();
}

Status MemoryFile::WriteAt(uint64_t offset, const void* data, size_t n) {
  // Records are written only where the walks found them: never far past the end.
  Require(offset <= bytes_.size() + (1u << 20), "write far beyond the end of the file");
  // A gap before the write is filled with zeros: with 3 bytes held, 2 written at offset 5 give 7,
  // and bytes 3 and 4 are zero.
  if (bytes_.size() < offset + n) bytes_.resize(offset + n, '\0');
  std::memcpy(bytes_.data() + offset, data, n);
  return Status::Ok();
}

Status MemoryFile::Append(const void* data, size_t n) {
  bytes_.append(static_cast<const char*>(data), n);
  return Status::Ok();
}

Status MemoryFile::Truncate(uint64_t length) {
  bytes_.resize(length, '\0');
  return Status::Ok();
}

std::unique_ptr<RecordFile> MemoryRecordFile(std::string bytes, size_t recordLength, MemoryFile** view) {
  auto file = std::make_unique<MemoryFile>(std::move(bytes));
  // Taken before the move empties file; the pointer is good only while the RecordFile lives.
  if (view) *view = file.get();
  return std::make_unique<RecordFile>(std::move(file), recordLength);
}

std::vector<std::string> SplitInput(const uint8_t* data, size_t size, size_t pieces) {
  static constexpr std::string_view kMarker = "\xff\xfe\xfd\xfc";
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> out;
  while (out.size() + 1 < pieces) {
    const size_t at = rest.find(kMarker);
    if (at == std::string_view::npos) break;
    out.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + kMarker.size());
  }
  // The last piece keeps any further markers as plain bytes.
  out.emplace_back(rest);
  // Too few markers give empty strings at the end, so callers can index up to pieces.
  out.resize(pieces);
  return out;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace vrd::fuzz
