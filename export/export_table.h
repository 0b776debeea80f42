// The shape in which vrd-export hands the data set to its writers: tables of named, typed
// columns and rows of values, one row at a time, so that a million prescriptions never stand in
// memory at once and the database and the CSV files are written from the very same values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/status.h"

namespace vrd::exporting {

enum class ColumnType { kInteger, kText };

struct Column {
  std::string name;
  ColumnType type = ColumnType::kText;
  std::string references;  // "drugs(record)": a foreign key; empty for none
};

struct TableShape {
  std::string name;
  std::vector<Column> columns;  // the first one is the table's key
  std::vector<std::string> indexed;  // columns that get an index of their own
};

// One cell: NULL, an integer or UTF-8 text. Decimal figures (money, unit costs) are text, so
// that they stay exactly the digits the programs work with.
struct Value {
  enum class Kind { kNull, kInteger, kText };
  Kind kind = Kind::kNull;
  int64_t integer = 0;
  std::string text;

  void SetNull() { kind = Kind::kNull; }
  void Set(int64_t v) {
    kind = Kind::kInteger;
    integer = v;
  }
  void Set(std::string v) {
    kind = Kind::kText;
    text = std::move(v);
  }
};

using Row = std::vector<Value>;

// What the rows are written to. Begin, then Put for each row (as many values as columns), then
// End; the first failure stops the export.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual Status Begin(const TableShape& shape) = 0;
  virtual Status Put(const Row& row) = 0;
  virtual Status End() = 0;
};

}  // namespace vrd::exporting
