/*
 * Says each damage on the error stream at once and keeps a bounded copy of it.
 */
#include "export/damage_list.h"

#include "common/progress_line.h"

namespace vrd::exporting {

void DamageList::Add(std::string file, int64_t record, std::string field, std::string what) {
  ++count_;
  ProgressLine::End();
  err_ << "vrd-export: " << file;
  if (record != 0) err_ << " record " << record;
  if (!field.empty()) err_ << " " << field;
  err_ << ": " << what << "\n";
  // The strings are moved only after they were printed.
  if (kept_.size() < kMostKept) kept_.push_back({std::move(file), record, std::move(field), std::move(what)});
}

}  // namespace vrd::exporting
