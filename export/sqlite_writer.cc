#include "export/sqlite_writer.h"

#include <sqlite3.h>

namespace vrd::exporting {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A decimal text of 1/10000 units, as SQL over an integer expression v.
#define VRD_E4_TEXT(v) \
  "printf('%s%d.%04d', CASE WHEN " v " < 0 THEN '-' ELSE '' END, abs(" v ") / 10000, abs(" v ") % 10000)"

}  // namespace

const char* const kExportViews =
    // Each drug's stock: quantity on hand times unit cost, exactly, in 1/10000 and as text.
    "CREATE VIEW stock_value AS SELECT record, drug_name, quantity_on_hand, unit_cost, value_e4, "
    VRD_E4_TEXT("value_e4") " AS value FROM "
    "(SELECT record, drug_name, quantity_on_hand, unit_cost, quantity_on_hand * unit_cost_e4 AS value_e4 FROM drugs);\n"
    "CREATE VIEW stock_value_total AS SELECT drugs, total_e4 AS value_e4, "
    VRD_E4_TEXT("total_e4") " AS value FROM "
    "(SELECT count(*) AS drugs, coalesce(sum(value_e4), 0) AS total_e4 FROM stock_value);\n"
    // Fills that are not void, per drug and month of issue, as DISPLOG counts them.
    "CREATE VIEW usage_by_month AS SELECT p.drug_number AS drug_number, "
    "max(coalesce(d.drug_name, p.drug_name)) AS drug_name, substr(p.issue_date, 1, 7) AS month, "
    "count(*) AS fills, sum(p.units_dispensed) AS units_dispensed "
    "FROM prescriptions p LEFT JOIN drugs d ON d.record = p.drug_record "
    "WHERE p.voided = 0 AND p.issue_date IS NOT NULL GROUP BY p.drug_number, month;\n"
    // The lines of DISPLOG's usage log: every fill not void, with its patient as DISPLOG names
    // them; choose the drugs (by drug_number) and the dates, and order by
    // rx_number, authorized_refills, current_refill, record.
    "CREATE VIEW usage_log AS SELECT p.record AS record, p.rx_number, p.authorized_refills, p.current_refill, "
    "p.issue_date, p.drug_number, p.drug_name, p.strength, p.mfg, p.units_dispensed, p.pharmacist_initials, "
    "CASE WHEN pt.record IS NULL THEN NULL ELSE trim(trim(pt.first_name) || ' ' || trim(pt.last_name)) END "
    "AS patient_name, p.doctor_name "
    "FROM prescriptions p LEFT JOIN patients pt ON pt.record = p.patient_record WHERE p.voided = 0;\n";

#undef VRD_E4_TEXT

Status SqliteWriter::Create(const std::string& path, std::unique_ptr<SqliteWriter>* out) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return Status::IoError("cannot create the database " + path + ": " + why);
  }
  std::unique_ptr<SqliteWriter> w(new SqliteWriter(db));
  // The database is a new file of its own that is put in place only once it is whole, so it
  // needs no rollback journal and no syncs of SQLite's: the file is synced before it is
  // renamed into place.
  Status s = w->Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA foreign_keys=OFF; BEGIN;");
  if (!s.ok()) return s;
  *out = std::move(w);
  return Status::Ok();
}

SqliteWriter::~SqliteWriter() {
  sqlite3_finalize(insert_);
  sqlite3_close(db_);
}

Status SqliteWriter::Failed(const std::string& what) {
  return Status::IoError(what + ": " + sqlite3_errmsg(db_));
}

Status SqliteWriter::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return Status::Ok();
  const std::string why = error ? error : sqlite3_errmsg(db_);
  sqlite3_free(error);
  return Status::IoError("the database could not be written: " + why);
}

Status SqliteWriter::Begin(const TableShape& shape) {
  std::string create = "CREATE TABLE " + Quoted(shape.name) + " (";
  std::string insert = "INSERT INTO " + Quoted(shape.name) + " VALUES (";
  for (size_t i = 0; i < shape.columns.size(); ++i) {
    const Column& c = shape.columns[i];
    if (i > 0) {
      create += ", ";
      insert += ", ";
    }
    create += Quoted(c.name) + (c.type == ColumnType::kInteger ? " INTEGER" : " TEXT");
    if (i == 0) create += " PRIMARY KEY";
    if (!c.references.empty()) create += " REFERENCES " + c.references;
    insert += "?";
  }
  create += ");";
  insert += ");";
  for (const std::string& column : shape.indexed)
    indexes_.push_back("CREATE INDEX " + Quoted(shape.name + "_" + column) + " ON " + Quoted(shape.name) + " (" +
                       Quoted(column) + ");");
  Status s = Exec(create);
  if (!s.ok()) return s;
  if (sqlite3_prepare_v2(db_, insert.c_str(), -1, &insert_, nullptr) != SQLITE_OK)
    return Failed("the rows of " + shape.name + " cannot be written");
  return Status::Ok();
}

Status SqliteWriter::Put(const Row& row) {
  for (size_t i = 0; i < row.size(); ++i) {
    const Value& v = row[i];
    const int column = int(i + 1);
    int rc = SQLITE_OK;
    switch (v.kind) {
      case Value::Kind::kNull:
        rc = sqlite3_bind_null(insert_, column);
        break;
      case Value::Kind::kInteger:
        rc = sqlite3_bind_int64(insert_, column, v.integer);
        break;
      case Value::Kind::kText:
        rc = sqlite3_bind_text(insert_, column, v.text.data(), int(v.text.size()), SQLITE_STATIC);
        break;
    }
    if (rc != SQLITE_OK) return Failed("a value cannot be written");
  }
  const int rc = sqlite3_step(insert_);
  sqlite3_reset(insert_);
  if (rc != SQLITE_DONE) return Failed("a row cannot be written");
  return Status::Ok();
}

Status SqliteWriter::End() {
  sqlite3_finalize(insert_);
  insert_ = nullptr;
  return Status::Ok();
}

Status SqliteWriter::Finish() {
  std::string sql;
  for (const std::string& index : indexes_) sql += index + "\n";
  sql += kExportViews;
  sql += "COMMIT;";
  Status s = Exec(sql);
  if (!s.ok()) return s;
  const int rc = sqlite3_close(db_);
  db_ = nullptr;
  if (rc != SQLITE_OK) return Status::IoError("the database could not be closed");
  return Status::Ok();
}

}  // namespace vrd::exporting
