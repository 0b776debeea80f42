#include "export/vrd_export.h"

#include <memory>

#include "common/data_set_claim.h"
#include "common/data_set_place.h"
#include "common/progress_line.h"
#include "common/set_replacement.h"
#include "export/command_line.h"
#include "export/csv_writer.h"
#include "export/data_set_export.h"
#include "export/export_schema.h"
#include "export/output_place.h"
#include "export/sqlite_writer.h"
#include "host/host_paths.h"

namespace vrd::exporting {

namespace {

constexpr int kWritten = 0, kWrittenWithDamage = 1, kNothingWritten = 2;

// The main data files: every running program holds one of them in use.
const char* const kMainFiles[] = {"DRUGS.DAT", "RXINDEX.DAT"};

// The export holds the data set in use as a reading program does, so that nothing replaces the
// files while they are read.
Status HoldSet(DataSetPlace& place, std::vector<std::unique_ptr<File>>* held, std::ostream& err) {
  bool toldNoLocks = false;
  for (const char* name : kMainFiles) {
    std::unique_ptr<File> file;
    Status s = HoldDataSetInUse(*place.files, place.dataPrefix + name, &file);
    if (file) held->push_back(std::move(file));
    if (s.code() == Status::Code::kNotFound) continue;  // listed as missing by the export
    if (s.code() == Status::Code::kNoLocks) {
      if (!toldNoLocks)
        err << "vrd-export: this data folder keeps no record locks: programs running at other terminals are not "
               "kept out\n";
      toldNoLocks = true;
      continue;
    }
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

// A replacement of the set that was made and not wholly put in place (DATAINIT or an install
// cut off) is finished before any file is read, as every program of the suite does at its
// start; one that cannot be finished leaves no file of the set to read.
Status FinishReplacement(HostPaths& paths, const std::string& folder) {
  Status s = FinishPendingReplacement(paths, folder);
  if (s.code() == Status::Code::kLocked)
    return Status::Locked("the data files are being replaced at another terminal (DATAINIT is running); "
                          "export them when it has finished");
  return s.WithContext("the data files were left half replaced, and they cannot be finished here");
}

// Both outputs from the one pass.
class BothSinks final : public RowSink {
 public:
  BothSinks(RowSink& a, RowSink& b) : a_(a), b_(b) {}
  Status Begin(const TableShape& shape) override { return Both([&](RowSink& s) { return s.Begin(shape); }); }
  Status Put(const Row& row) override { return Both([&](RowSink& s) { return s.Put(row); }); }
  Status End() override { return Both([](RowSink& s) { return s.End(); }); }

 private:
  template <typename F>
  Status Both(F f) {
    Status s = f(a_);
    return s.ok() ? f(b_) : s;
  }
  RowSink& a_;
  RowSink& b_;
};

struct Outputs {
  std::unique_ptr<OutputPlace> databasePlace, csvPlace;
  std::unique_ptr<SqliteWriter> database;
  std::unique_ptr<CsvWriter> csv;
  std::unique_ptr<BothSinks> both;

  RowSink& sink() {
    if (both) return *both;
    if (database) return *database;
    return *csv;
  }
};

Status MakeOutputs(HostPaths& paths, const ExportOptions& options, Outputs* o) {
  Status s;
  if (!options.sqliteOut.empty()) {
    s = OutputPlace::ForFile(paths, options.sqliteOut, options.force, &o->databasePlace);
    if (s.ok()) s = SqliteWriter::Create(o->databasePlace->workPath(), &o->database);
    if (!s.ok()) return s;
  }
  if (!options.csvOut.empty()) {
    std::vector<std::string> names;
    for (const TableShape* table : AllTables()) names.push_back(table->name + ".csv");
    s = OutputPlace::ForFolder(paths, options.csvOut, names, options.force, &o->csvPlace);
    if (!s.ok()) return s;
    o->csv = std::make_unique<CsvWriter>(paths, o->csvPlace->workPath());
  }
  if (o->database && o->csv) o->both = std::make_unique<BothSinks>(*o->database, *o->csv);
  return Status::Ok();
}

Status PutOutputsInPlace(Outputs& o) {
  Status s;
  if (o.database) s = o.database->Finish();
  if (s.ok() && o.databasePlace) s = o.databasePlace->PutInPlace();
  if (s.ok() && o.csvPlace) s = o.csvPlace->PutInPlace();
  return s;
}

}  // namespace

int RunVrdExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PosixHostPaths paths;
  return RunVrdExport(args, out, err, paths);
}

int RunVrdExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, HostPaths& paths) {
  ExportOptions options;
  if (std::optional<int> end = ParseCommandLine(args, &options, out, err)) return *end;
  DataSetPlace place;
  Status s = options.dataFolder.empty() ? FindDataSetFromSettings(paths, "vrd-export", &place)
                                        : FindDataSetInFolder(paths, options.dataFolder, &place);
  if (s.ok()) s = FinishReplacement(paths, place.folder);
  std::vector<std::unique_ptr<File>> held;
  if (s.ok()) s = HoldSet(place, &held, err);
  // A replacement cut off between its list and its last rename, just now, let its locks go:
  // the files held may be of two sets until the list is finished.
  if (s.ok() && ReplacementUnfinished(paths, place.folder))
    s = Status::Locked("the data files are being replaced at another terminal; export them when it has finished");
  Outputs outputs;
  if (s.ok()) s = MakeOutputs(paths, options, &outputs);
  if (!s.ok()) {
    err << "vrd-export: " << s.message() << "\n";
    return kNothingWritten;
  }
  DamageList damage(err);
  const ExportSource source{place.files.get(), place.dataPrefix, place.settingsPath};
  s = ExportDataSet(source, outputs.sink(), damage);
  if (s.ok()) s = PutOutputsInPlace(outputs);
  ProgressLine::End();
  if (!s.ok()) {
    err << "vrd-export: nothing was written: " << s.message() << "\n";
    return kNothingWritten;
  }
  if (!options.sqliteOut.empty()) out << "vrd-export: wrote " << options.sqliteOut << "\n";
  if (!options.csvOut.empty()) out << "vrd-export: wrote " << options.csvOut << "\n";
  if (damage.count() > 0)
    out << "vrd-export: " << damage.count() << " damaged " << (damage.count() == 1 ? "place" : "places")
        << " exported as they stand, listed on standard error and in the damage table\n";
  out.flush();
  return damage.count() > 0 ? kWrittenWithDamage : kWritten;
}

}  // namespace vrd::exporting
