#include "usagelog/log_sort.h"

#include <algorithm>
#include <memory>

#include "usagelog/status_context.h"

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

Status SortTextFile(FileSystem& fs, const std::string& from, const std::string& to) {
  std::string text;
  Status s = ReadWholeFile(fs, from, &text);
  if (!s.ok()) return Explained(s, from + " cannot be read");
  std::vector<std::string> lines = SplitLines(text);
  // std::string compares by char_traits<char>, which orders bytes as unsigned values.
  std::sort(lines.begin(), lines.end());
  std::string sorted;
  sorted.reserve(text.size() + lines.size());
  for (const std::string& line : lines) sorted += line + "\r\n";

  std::unique_ptr<File> out;
  s = fs.Open(to, OpenMode::kReadWrite, &out);
  if (s.ok()) s = out->Truncate(0);
  if (s.ok() && !sorted.empty()) s = out->WriteAt(0, sorted.data(), sorted.size());
  return Explained(s, to + " cannot be written");
}

}  // namespace vrd
