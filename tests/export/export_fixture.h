// Fixtures of vrd-export's tests: a data set written into a folder of its own, the tool run
// in-process on it, and the database read back through the SQLite library.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tools/dataset/prescription_files_builder.h"

namespace vrd::testing {

// The files written into the folder, each under its name.
void WriteDataFolder(const std::string& folder, const dataset::DataFiles& files);

struct ExportRun {
  int status = -1;
  std::string out, err;
};
ExportRun RunExport(const std::vector<std::string>& args);

// A cell read back: nothing for NULL, else its text (an integer in decimal).
using Cell = std::optional<std::string>;
using Rows = std::vector<std::vector<Cell>>;
Rows Query(const std::string& database, const std::string& sql);
// The rows of a table by their first column (the record number), each a map of column to cell.
std::map<int64_t, std::map<std::string, Cell>> TableByRecord(const std::string& database, const std::string& table);

}  // namespace vrd::testing
