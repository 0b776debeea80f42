// The SQLite database of an export, written through the SQLite library: one transaction,
// prepared statements, a table for each table of the export with its record number as key,
// foreign keys, indexes, and the views that answer the pharmacy's usual questions.
#pragma once

#include <memory>
#include <string>

#include "export/export_table.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vrd::exporting {

class SqliteWriter final : public RowSink {
 public:
  // Creates the database at path, which must be a new (or empty) file of the export's own.
  static Status Create(const std::string& path, std::unique_ptr<SqliteWriter>* out);
  ~SqliteWriter() override;

  Status Begin(const TableShape& shape) override;
  Status Put(const Row& row) override;
  Status End() override;
  // After the last table: the indexes and views, the commit and the close. Nothing is in the
  // database unless this succeeds.
  Status Finish();

 private:
  explicit SqliteWriter(sqlite3* db) : db_(db) {}
  Status Exec(const std::string& sql);
  Status Failed(const std::string& what);

  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<std::string> indexes_;  // CREATE INDEX statements, run once the rows are in
};

// The views, as SQL run after the tables are filled.
extern const char* const kExportViews;

}  // namespace vrd::exporting
