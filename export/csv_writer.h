// The CSV files of an export: one a table, named after it (drugs.csv), UTF-8 without a byte
// order mark, a header row of the column names, fields quoted as RFC 4180 asks (only where they
// hold a comma, a quote, a line end or blanks at an end), lines ended by CR LF. NULL is an
// empty field; figures are as in the database.
#pragma once

#include <cstdio>
#include <string>

#include "export/export_table.h"

namespace vrd::exporting {

class CsvWriter final : public RowSink {
 public:
  // Writes the files into folder, which exists and is the export's own.
  explicit CsvWriter(std::string folder) : folder_(std::move(folder)) {}
  ~CsvWriter() override;

  Status Begin(const TableShape& shape) override;
  Status Put(const Row& row) override;
  // Flushes the table's file and has it put on disk.
  Status End() override;

 private:
  Status Failed(const std::string& what);
  void Field(const std::string& text);

  std::string folder_;
  std::string path_;
  std::FILE* file_ = nullptr;
  std::string line_;
};

// A field as a CSV file holds it.
std::string CsvField(const std::string& text);

}  // namespace vrd::exporting
