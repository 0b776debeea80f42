// The start-up every program but SETTINGS shares: the parameters, then the title, then the
// check of the main data file.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/hand_over.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// A program that cannot start for want of a file: a cleared screen in yellow on black with
// what failed (row 5), the host's reason (row 6) and what to do (row 10), one key, then the end
// to the operating system with status 1.
Outcome EndForUnusableFile(Program& p, std::string_view what, const Status& why, std::string_view advice);

// LoadParameters and ShowTitle. When SETTINGS.DAT cannot be used, says so on a cleared screen
// in readable colours, waits for a key and gives the end to the operating system (status 1).
std::optional<Outcome> StartProgram(Program& p, std::string_view title, int column, bool withWorkFile);

// The main data file check of DISPLOG and STOCKER. Claims the data set on DRUGS.DAT for the
// run (ClaimDataSet: its outcome is returned when the files are being replaced), then opens DRUGS.DAT (creating it
// empty when absent); a file with data is handed back open. An absent or empty file gets the DATAINIT dialogue, and
// its outcome is returned; a file that cannot be opened or measured for any other reason (permission, a folder in
// its place, an I/O error) is told with the host's words, with no offer of new data files, and the program ends.
struct DrugFileCheck {
  std::unique_ptr<RecordFile> drugs;  // set when the file has data
  std::optional<Outcome> outcome;     // set when the program must end
};
DrugFileCheck CheckMainDataFile(Program& p);

// The main data file check of RXCOPY, on RXINDEX.DAT as opened by the caller (null when it
// could not be opened: openStatus says why). Returns the end of the program when the file has
// no data: the advice to run DATAINIT where it is absent or empty, the host's words otherwise.
std::optional<Outcome> CheckRxIndexFile(Program& p, RecordFile* rxIndex, const Status& openStatus);

}  // namespace vrd
