// What an interrupted replacement leaves in the data folder. A whole set is replaced by writing
// each new file as NAME.new, then committing with the list REPLACE.LST (made as REPLACE.LST.part),
// then renaming each NAME.new over NAME and removing the list; a single file replaced whole goes
// through NAME.part. So REPLACE.LST means a replacement committed and not finished (the next
// program of the suite to start finishes it); NAME.new without it, or NAME.part, means one that
// never committed: the files in place are whole, these are left over.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

void CheckLeftovers(DataSet& set, Report& report);

}  // namespace vrd::check
