#include "datacheck/vrd_check.h"

#include <memory>

#include "common/data_set_claim.h"
#include "datacheck/command_line.h"
#include "datacheck/data_check.h"
#include "datacheck/data_repair.h"
#include "common/progress_line.h"
#include "datacheck/repair_report.h"

namespace vrd::check {

namespace {

constexpr int kClean = 0, kProblems = 1, kCannotCheck = 2;

// The main data files: every running program holds one of them in use.
const std::vector<std::string> kMainFiles = {"DRUGS.DAT", "RXINDEX.DAT"};

// A check holds the data set in use as a reading program does, so that nothing replaces the
// files under it. A repair takes it for itself, as what replaces files does: no program of the
// suite is running while it copies, and none starts until it is done, so the copy is of one
// moment of the set.
Status ClaimSet(DataSet& set, bool forRepair, std::vector<std::unique_ptr<File>>* held, std::ostream& err) {
  std::vector<std::string> paths;
  for (const std::string& name : kMainFiles) paths.push_back(set.PathOf(name));
  Status s;
  if (forRepair) {
    s = TakeDataSetForReplacing(set.files(), paths, held);
    if (s.code() == Status::Code::kLocked)
      return s.WithContext("a program of the suite is running on this data set; leave it at every terminal first");
    if (s.code() == Status::Code::kNotPermitted)
      return s.WithContext(
          "a repair keeps the programs out of the set, which needs leave to write DRUGS.DAT and "
          "RXINDEX.DAT (nothing is written to them)");
  } else {
    for (const std::string& path : paths) {
      std::unique_ptr<File> file;
      s = HoldDataSetInUse(set.files(), path, &file);
      if (s.code() == Status::Code::kNotFound) s = Status::Ok();  // the check reports the missing file
      if (file) held->push_back(std::move(file));
      if (!s.ok()) break;
    }
  }
  if (s.code() == Status::Code::kNoLocks) {
    err << "vrd-check: this data folder keeps no record locks: programs running at other terminals are not kept out\n";
    return Status::Ok();
  }
  return s;
}

}  // namespace

int RunVrdCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CheckOptions options;
  if (std::optional<int> end = ParseCommandLine(args, &options, out, err)) return *end;
  std::unique_ptr<DataSet> set;
  Status s = options.dataFolder.empty() ? DataSet::FromSettings(&set) : DataSet::InFolder(options.dataFolder, &set);
  std::vector<std::unique_ptr<File>> held;
  if (s.ok()) s = ClaimSet(*set, !options.repairInto.empty(), &held, err);
  if (!s.ok()) {
    err << "vrd-check: " << s.message() << "\n";
    return kCannotCheck;
  }
  Report report;
  CheckDataSet(*set, report);
  ProgressLine::End();
  options.json ? report.WriteJson(out, set->folder()) : report.WriteText(out, set->folder());
  const int status = report.problems() == 0 ? kClean : kProblems;
  if (options.repairInto.empty()) return out.flush() ? status : kCannotCheck;

  std::vector<std::string> done;
  s = RepairDataSet(*set, report, options.repairInto, &done);
  std::unique_ptr<DataSet> copy;
  if (s.ok()) s = DataSet::InFolder(options.repairInto, &copy);
  if (!s.ok()) {
    ProgressLine::End();
    out.flush();
    err << "vrd-check: no repaired copy was made: " << s.message() << "\n";
    return kCannotCheck;
  }
  Report copyCheck;
  CheckDataSet(*copy, copyCheck);
  ProgressLine::End();
  options.json ? WriteRepairJson(out, options.repairInto, done, copyCheck)
               : WriteRepairText(out, options.repairInto, done, copyCheck);
  return out.flush() ? status : kCannotCheck;
}

}  // namespace vrd::check
