#include "export/csv_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vrd::exporting {

namespace {

bool NeedsQuotes(const std::string& text) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ') return true;
  return text.find_first_of(",\"\r\n") != std::string::npos;
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (!NeedsQuotes(text)) return text;
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

CsvWriter::~CsvWriter() {
  if (file_) std::fclose(file_);
}

Status CsvWriter::Failed(const std::string& what) {
  const int error = errno;
  return Status::IoError(what + " " + path_ + ": " + std::strerror(error));
}

void CsvWriter::Field(const std::string& text) {
  if (!NeedsQuotes(text)) {
    line_ += text;
    return;
  }
  line_ += CsvField(text);
}

Status CsvWriter::Begin(const TableShape& shape) {
  path_ = folder_ + "/" + shape.name + ".csv";
  file_ = std::fopen(path_.c_str(), "wxe");
  if (!file_) return Failed("cannot create");
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
  line_.clear();
  for (size_t i = 0; i < shape.columns.size(); ++i) {
    if (i > 0) line_ += ',';
    Field(shape.columns[i].name);
  }
  line_ += "\r\n";
  if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) return Failed("cannot write");
  return Status::Ok();
}

Status CsvWriter::Put(const Row& row) {
  line_.clear();
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line_ += ',';
    const Value& v = row[i];
    if (v.kind == Value::Kind::kInteger) {
      line_ += std::to_string(v.integer);
    } else if (v.kind == Value::Kind::kText) {
      Field(v.text);
    }
  }
  line_ += "\r\n";
  if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) return Failed("cannot write");
  return Status::Ok();
}

Status CsvWriter::End() {
  std::FILE* f = file_;
  file_ = nullptr;
  const bool flushed = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  const int error = errno;
  const bool closed = std::fclose(f) == 0;
  errno = flushed ? errno : error;
  if (!flushed || !closed) return Failed("cannot write");
  return Status::Ok();
}

}  // namespace vrd::exporting
