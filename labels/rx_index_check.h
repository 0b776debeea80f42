// RXCOPY's check of its main data file at start-up.
#pragma once

#include <optional>

#include "common/hand_over.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// RXINDEX.DAT as opened by the caller (null when it could not be opened: openStatus says why).
// Returns the end of the program when the file has no data: the advice to run DATAINIT where it
// is absent or empty, the host's words otherwise.
std::optional<Outcome> CheckRxIndexFile(Program& p, RecordFile* rxIndex, const Status& openStatus);

}  // namespace vrd
