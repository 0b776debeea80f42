#include "datacheck/vrd_check.h"

#include "datacheck/command_line.h"
#include "datacheck/data_check.h"

namespace vrd::check {

namespace {
constexpr int kClean = 0, kProblems = 1, kCannotCheck = 2;
}

int RunVrdCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CheckOptions options;
  if (std::optional<int> end = ParseCommandLine(args, &options, out, err)) return *end;
  std::unique_ptr<DataSet> set;
  Status s = options.dataFolder.empty() ? DataSet::FromSettings(&set) : DataSet::InFolder(options.dataFolder, &set);
  if (!s.ok()) {
    err << "vrd-check: " << s.message() << "\n";
    return kCannotCheck;
  }
  Report report;
  CheckDataSet(*set, report);
  if (options.json) {
    report.WriteJson(out, set->folder());
  } else {
    report.WriteText(out, set->folder());
  }
  out.flush();
  return report.problems() == 0 ? kClean : kProblems;
}

}  // namespace vrd::check
