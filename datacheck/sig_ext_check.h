// SIGEXT.DAT: every NextExtension inside the file, and no chain that a prescription starts and
// that comes back on itself. Chains may be shared (the fills of one prescription share theirs).
// Held: three bits a record.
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
  // Walks the chains that can come back on themselves and reports those that do.
  void Finish(Report& report);

 private:
  std::unique_ptr<RecordFile> file_;
  int64_t records_ = 0;
  std::vector<bool> linkedOnce_, linkedTwice_, referenced_;
};

}  // namespace vrd::check
