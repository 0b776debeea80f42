// SIGEXT.DAT: every NextExtension inside the file, and no chain that a prescription starts and
// that comes back on itself. Chains may be shared (the fills of one prescription share theirs).
// Held: four bits a record. The text of every continuation a valid prescription's chain
// reaches is looked at for runs of zero bytes, bytes 255 and control bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

class SigExtCheck final {
 public:
  // Opens SIGEXT.DAT and passes over it once.
  void Begin(DataSet& set, Report& report);
  // kUnknown when the file is missing.
  int64_t records() const { return file_ ? records_ : -1; }
  // A prescription starts a chain at record n (1 to records()).
  void Referenced(int64_t n) { referenced_[size_t(n)] = true; }
  // Walks the chains that can come back on themselves and reports those that do, and the
  // continuations with damaged text that chains reach.
  void Finish(Report& report);

 private:
  void FindLoops(Report& report);
  void ReportReachedText(Report& report);

  std::unique_ptr<RecordFile> file_;
  int64_t records_ = 0;
  std::vector<bool> linkedOnce_, linkedTwice_, referenced_, textFault_;
  bool anyTextFault_ = false;
};

}  // namespace vrd::check
