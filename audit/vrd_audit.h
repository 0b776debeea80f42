// vrd-audit as a routine: the command line in, the events or the check on out, reasons on err,
// the exit status back (0 done or nothing wrong, 1 --verify found a problem, 2 could not run).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/files.h"

namespace vrd::audit {

int RunVrdAudit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// --verify over a journal and DRUGS.DAT (null: there is none) already open: the findings on
// out, then a summary line. 0 nothing wrong, 1 problems found, 2 a file could not be read.
int VerifyJournal(File& journal, RecordFile* drugs, std::ostream& out, std::ostream& err);

}  // namespace vrd::audit
