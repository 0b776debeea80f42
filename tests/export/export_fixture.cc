/*
 * Puts a data set on disk, runs the exporter in-process and reads its SQLite output back as text
 * cells. A test writes the folder first, names it in the arguments of the run, then queries the
 * database file that the run produced. Each read opens a read-only connection of its own and
 * closes it on return, so calls share no state and a missing database raises an error instead of
 * being created empty.
 */
#include "tests/export/export_fixture.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "export/vrd_export.h"

namespace vrd::testing {

void WriteDataFolder(const std::string& folder, const dataset::DataFiles& files) {
  for (const auto& [name, bytes] : files) {
    std::ofstream f(folder + "/" + name, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
  }
}

ExportRun RunExport(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  ExportRun run;
  run.status = exporting::RunVrdExport(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

namespace {

class Database final {
 public:
  explicit Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + path);
  }
  ~Database() { sqlite3_close(db_); }
  sqlite3* db() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

Rows Run(sqlite3* db, const std::string& sql, std::vector<std::string>* names) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
  Rows rows;
  // The names come from the prepared statement, not from a row, so they are filled even for an
  // empty table.
  if (names)
    for (int i = 0; i < sqlite3_column_count(st); ++i) names->push_back(sqlite3_column_name(st, i));
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::vector<Cell> row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      if (sqlite3_column_type(st, i) == SQLITE_NULL) {
        row.push_back(std::nullopt);
      } else {
        // The text is fetched before its length: the fetch may convert a number to text, and the
        // byte count then belongs to that text. Passing the length keeps any zero bytes inside the
        // value.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        row.push_back(std::string(text, size_t(sqlite3_column_bytes(st, i))));
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(st);
  return rows;
}

}  // namespace

Rows Query(const std::string& database, const std::string& sql) {
  Database db(database);
  return Run(db.db(), sql, nullptr);
}

std::map<int64_t, std::map<std::string, Cell>> TableByRecord(const std::string& database, const std::string& table) {
  Database db(database);
  std::vector<std::string> names;
  const Rows rows = Run(db.db(), "SELECT * FROM \"" + table + "\"", &names);
  std::map<int64_t, std::map<std::string, Cell>> out;
  for (const auto& row : rows) {
    // The first column must hold an integer. Rows with the same number would merge into one entry,
    // so the size of the map counts distinct record numbers.
    auto& cells = out[std::stoll(*row[0])];
    for (size_t i = 0; i < row.size(); ++i) cells[names[i]] = row[i];
  }
  return out;
}

}  // namespace vrd::testing
