// The start-up every program but SETTINGS shares: the parameters, then the title, then the
// check of the main data file.
#pragma once

#include <memory>
#include <optional>
#include <string>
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

// The main data file checks' shared parts: whether a file is open and holds data, and rows 5
// and 6 of the missing-file dialogue in the error colours (which stay current), with the
// host's reason the file could not be opened, if there was one, from row 10.
bool HasData(RecordFile* file);
void ShowNoValidFile(Program& p, const std::string& name, const Status& openStatus);

// Why the main data file cannot serve, when it has no data: Ok where it is absent (its folder
// too) or empty, which is what DATAINIT is for; otherwise the host's reason (no permission, a
// folder in its place, an I/O error), where the files may well be there and whole, and making
// a new set would erase them.
Status WhyNotMissing(RecordFile* file, const Status& openStatus);

// The main data file is there (or may be) but cannot be used: the host's reason, no offer of
// new data files, and the end to the operating system.
Outcome EndForUnusableDataFile(Program& p, const std::string& name, const Status& why);

}  // namespace vrd
