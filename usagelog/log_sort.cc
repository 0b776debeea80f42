#include "usagelog/log_sort.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vrd {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

Status ReadWholeFile(FileSystem& fs, const std::string& path, std::string* out) {
  out->clear();
  std::unique_ptr<File> file;
  Status s = fs.Open(path, OpenMode::kReadOnly, &file);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = file->Size(&size);
  if (!s.ok()) return s;
  out->resize(size);
  size_t got = 0;
  s = file->ReadAt(0, out->data(), out->size(), &got);
  out->resize(got);
  return s;
}

namespace {

// A line with its first 16 bytes as two big-endian numbers, zero-padded: where those differ
// they order the lines as their bytes do (a line ending first pads with zero, the lowest byte,
// and so comes first as a prefix should); where they agree the lines are compared whole. The
// sort lines of the log are 15 bytes, so two number comparisons nearly always settle it.
struct Keyed {
  uint64_t high;
  uint64_t low;
  std::string_view line;
};

size_t LineCount(std::string_view text) { return size_t(std::count(text.begin(), text.end(), '\n')) + 1; }

uint64_t BigEndianAt(std::string_view line, size_t from) {
  uint64_t v = 0;
  for (size_t i = from; i < from + 8; ++i) v = v << 8 | (i < line.size() ? uint8_t(line[i]) : 0);
  return v;
}

bool KeyedBefore(const Keyed& a, const Keyed& b) {
  if (a.high != b.high) return a.high < b.high;
  if (a.low != b.low) return a.low < b.low;
  // char_traits<char> compares bytes as unsigned values, as the numbers above do.
  return a.line < b.line;
}

// The lines of the text, without their ends, each with its key.
std::vector<Keyed> KeyedLines(const std::string& text) {
  std::vector<Keyed> lines;
  const std::string_view all(text);
  lines.reserve(LineCount(all));
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    size_t stop = end;
    if (stop > start && all[stop - 1] == '\r') --stop;
    const std::string_view line = all.substr(start, stop - start);
    lines.push_back(Keyed{BigEndianAt(line, 0), BigEndianAt(line, 8), line});
    start = end + 1;
  }
  return lines;
}

}  // namespace

Status SortTextFile(FileSystem& fs, const std::string& from, const std::string& to) {
  std::string text;
  Status s = ReadWholeFile(fs, from, &text);
  if (!s.ok()) return s.WithContext(from + " cannot be read");
  std::vector<Keyed> lines = KeyedLines(text);
  std::sort(lines.begin(), lines.end(), KeyedBefore);
  std::string sorted;
  sorted.reserve(text.size() + lines.size() * 2);
  for (const Keyed& k : lines) {
    sorted += k.line;
    sorted += "\r\n";
  }

  // Written over what an earlier run left, then cut to its length: a file emptied first would
  // give its blocks back only to take as many again, waiting for their writing to disk to end.
  std::unique_ptr<File> out;
  s = fs.Open(to, OpenMode::kReadWrite, &out);
  if (s.ok() && !sorted.empty()) s = out->WriteAt(0, sorted.data(), sorted.size());
  if (s.ok()) s = out->Truncate(sorted.size());
  return s.WithContext(to + " cannot be written");
}

}  // namespace vrd
