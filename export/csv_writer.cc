/*
 * Writes each table of the export to a CSV file of its own. Begin opens the file and puts the
 * header line, Put adds a line for a row, and End flushes, syncs and closes; they must be called
 * in that order, one table at a time. Lines gather in a buffer, which Flush writes at the offset
 * reached so far.
 */
#include "export/csv_writer.h"

namespace vrd::exporting {

namespace {

bool NeedsQuotes(const std::string& text) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ') return true;
  return text.find_first_of(",\"\r\n") != std::string::npos;
}

}  // namespace

void AppendCsvField(const std::string& text, std::string* out) {
  if (!NeedsQuotes(text)) {
    *out += text;
    return;
  }
  *out += '"';
  for (const char c : text) {
    // A quote inside the field is doubled: a"b comes out as "a""b".
    if (c == '"') *out += '"';
    *out += c;
  }
  *out += '"';
}

std::string CsvField(const std::string& text) {
  std::string out;
  AppendCsvField(text, &out);
  return out;
}

CsvWriter::~CsvWriter() = default;

Status CsvWriter::LineDone() {
  buffer_ += "\r\n";
  return buffer_.size() < kBufferBytes ? Status::Ok() : Flush();
}

Status CsvWriter::Flush() {
  if (buffer_.empty()) return Status::Ok();
  Status s = file_->WriteAt(written_, buffer_.data(), buffer_.size());
  // The offset moves on only after a good write.
  if (s.ok()) written_ += buffer_.size();
  buffer_.clear();
  return s;
}

Status CsvWriter::Begin(const TableShape& shape) {
  path_ = folder_ + "/" + shape.name + ".csv";
  written_ = 0;
  buffer_.clear();
  Status s = paths_.Open(path_, OpenMode::kCreateNew, &file_);
  if (!s.ok()) return s;
  for (size_t i = 0; i < shape.columns.size(); ++i) {
    if (i > 0) buffer_ += ',';
    AppendCsvField(shape.columns[i].name, &buffer_);
  }
  return LineDone();
}

Status CsvWriter::Put(const Row& row) {
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) buffer_ += ',';
    const Value& v = row[i];
    // NULL matches neither branch and leaves its field empty, with the comma still in place.
    if (v.kind == Value::Kind::kInteger) {
      buffer_ += std::to_string(v.integer);
    } else if (v.kind == Value::Kind::kText) {
      AppendCsvField(v.text, &buffer_);
    }
  }
  return LineDone();
}

Status CsvWriter::End() {
  Status s = Flush();
  if (s.ok()) s = file_->Sync();
  file_.reset();
  return s;
}

}  // namespace vrd::exporting
