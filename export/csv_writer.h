// The CSV files of an export: one a table, named after it (drugs.csv), UTF-8 without a byte
// order mark, a header row of the column names, fields quoted as RFC 4180 asks (only where they
// hold a comma, a quote, a line end or blanks at an end), lines ended by CR LF. NULL is an
// empty field; figures are as in the database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "export/export_table.h"
#include "host/host_paths.h"

namespace vrd::exporting {

class CsvWriter final : public RowSink {
 public:
  // Writes the files into folder, which exists and is the export's own, through paths.
  CsvWriter(HostPaths& paths, std::string folder) : paths_(paths), folder_(std::move(folder)) {}
  ~CsvWriter() override;

  Status Begin(const TableShape& shape) override;
  Status Put(const Row& row) override;
  // Flushes the table's file and has it put on disk.
  Status End() override;

 private:
  static constexpr size_t kBufferBytes = 1 << 20;  // lines go to the file in pieces this large

  // Ends the line in the buffer, and sends the buffer to the file once it is full.
  Status LineDone();
  Status Flush();

  HostPaths& paths_;
  std::string folder_;
  std::string path_;
  std::unique_ptr<File> file_;
  uint64_t written_ = 0;
  std::string buffer_;  // whole lines, and the one being made
};

// A field as a CSV file holds it, and the same added to *out.
std::string CsvField(const std::string& text);
void AppendCsvField(const std::string& text, std::string* out);

}  // namespace vrd::exporting
