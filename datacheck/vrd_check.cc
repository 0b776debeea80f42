#include "datacheck/vrd_check.h"

#include <cstdio>
#include <memory>

#include "common/data_set_claim.h"
#include "datacheck/command_line.h"
#include "datacheck/data_check.h"
#include "datacheck/data_repair.h"
#include "common/progress_line.h"
#include "datacheck/repair_report.h"
#include "datacheck/set_install.h"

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

// Now, for the name of the folder the old set is kept in.
std::string Stamp(HostPaths& paths) {
  const LocalTime now = paths.Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.date.year, now.date.month, now.date.day, now.hour,
                now.minute, now.second);
  return text;
}

// A replacement that was made and not wholly put in place (DATAINIT or an install cut off) is
// finished before any file of the set is read, as the programs do at their start.
Status FinishReplacement(HostPaths& paths, DataSet& set) {
  Status s = FinishPendingReplacement(paths, set.folder());
  if (s.code() == Status::Code::kLocked)
    return Status::Locked("the data files are being replaced at another terminal (DATAINIT is running); "
                          "check again when it has finished");
  return s.WithContext("the data files were left half replaced, and they cannot be finished here");
}

// The set checked and what was found written out, as a report or as JSON lines.
Report CheckAndReport(DataSet& set, bool json, std::ostream& out) {
  Report report;
  CheckDataSet(set, report);
  ProgressLine::End();
  json ? report.WriteJson(out, set.folder()) : report.WriteText(out, set.folder());
  return report;
}

// --install: the set in options.installFrom checked and reported, then put in place.
int Install(HostPaths& paths, DataSet& set, const CheckOptions& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<DataSet> incoming;
  Status s = DataSet::InFolder(paths, options.installFrom, &incoming);
  if (!s.ok()) {
    err << "vrd-check: nothing was installed: " << s.message() << "\n";
    return kCannotCheck;
  }
  const Report report = CheckAndReport(*incoming, options.json, out);
  out.flush();
  InstallResult result;
  s = InstallDataSet(paths, set, options.installFrom, Stamp(paths), &result);
  if (!s.ok()) {
    err << "vrd-check: " << s.message() << "\n";
    switch (result.state) {
      case SetState::kOldSetWhole: err << "vrd-check: nothing was installed: the data set in use is whole\n"; break;
      case SetState::kNewSetCommitted:
        err << "vrd-check: the new set is made but not all in place: the next program or vrd-check started on "
            << set.folder() << " puts it in place\n";
        break;
      case SetState::kNotKnown:
        err << "vrd-check: whether the new set was made cannot be told: vrd-check run again on " << set.folder()
            << " finds the old set whole or puts the new one in place\n";
        break;
      case SetState::kNewSetInPlace:
        err << "vrd-check: the new set is in place, but the disk did not confirm it all\n";
        break;
    }
    if (!result.keptIn.empty()) err << "vrd-check: the old set is kept in " << result.keptIn << "\n";
    return kCannotCheck;
  }
  if (options.json) {
    out << "{\"install\":{\"from\":" << JsonText(options.installFrom) << ",\"into\":" << JsonText(set.folder())
        << ",\"files\":[";
    for (size_t i = 0; i < result.installed.size(); ++i) out << (i ? "," : "") << JsonText(result.installed[i]);
    out << "],\"old_set_kept_in\":" << JsonText(result.keptIn) << "}}\n";
  } else {
    out << "\nInstalled from " << options.installFrom << " into " << set.folder() << ":";
    for (const std::string& name : result.installed) out << " " << name;
    out << "\nThe old set is kept in " << result.keptIn << "\n";
  }
  return !out.flush() ? kCannotCheck : report.problems() == 0 ? kClean : kProblems;
}

}  // namespace

int RunVrdCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PosixHostPaths paths;
  return RunVrdCheck(args, out, err, paths);
}

int RunVrdCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, HostPaths& paths) {
  CheckOptions options;
  if (std::optional<int> end = ParseCommandLine(args, &options, out, err)) return *end;
  std::unique_ptr<DataSet> set;
  Status s = options.dataFolder.empty() ? DataSet::FromSettings(paths, &set) : DataSet::InFolder(paths, options.dataFolder, &set);
  if (s.ok()) s = FinishReplacement(paths, *set);
  if (s.ok() && !options.installFrom.empty()) return Install(paths, *set, options, out, err);
  std::vector<std::unique_ptr<File>> held;
  if (s.ok()) s = ClaimSet(*set, !options.repairInto.empty(), &held, err);
  // A replacement cut off between its list and its last rename, just now, let its locks go:
  // the files held may be of two sets until the list is finished.
  if (s.ok() && ReplacementUnfinished(paths, set->folder()))
    s = Status::Locked("the data files are being replaced at another terminal; check again when it has finished");
  if (!s.ok()) {
    err << "vrd-check: " << s.message() << "\n";
    return kCannotCheck;
  }
  const Report report = CheckAndReport(*set, options.json, out);
  const int status = report.problems() == 0 ? kClean : kProblems;
  if (options.repairInto.empty()) return out.flush() ? status : kCannotCheck;

  std::vector<std::string> done;
  s = RepairDataSet(paths, *set, report, options.repairInto, &done);
  std::unique_ptr<DataSet> copy;
  if (s.ok()) s = DataSet::InFolder(paths, options.repairInto, &copy);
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
