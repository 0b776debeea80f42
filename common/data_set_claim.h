// The data set in use. Every running program of the suite holds a shared lock on the in-use
// byte of its main data file for its whole run, and so does a tool that only reads; whatever
// replaces data files (DATAINIT) must have that byte exclusively on every file it replaces, so
// it can never replace a file that a running program still has open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/hand_over.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// For the programs and for reading tools: opens the file for reading and takes the shared
// lock, without waiting; *held keeps it until it is closed. Ok: held. kNoLocks: held open, but
// the file system keeps no locks. kLocked: the data files are being replaced at another
// terminal right now (nothing is held). NotFound: there is no such file, so nothing to hold.
// A file replaced between the open and the lock is let go and the new one taken instead.
Status HoldDataSetInUse(FileSystem& fs, const std::string& dosPath, std::unique_ptr<File>* held);

// For what replaces data files: the in-use byte of each of the files that exist, exclusively,
// kept in *held until it is cleared. Ok: no program has any of them open. kLocked: a program of
// the suite (or a tool) has one of them open, named in the message; nothing is held then.
// kNoLocks: the file system keeps no locks, so whether they are in use cannot be told; what
// could be taken is held. Other failures: a file that could not be opened for writing.
Status TakeDataSetForReplacing(FileSystem& fs, const std::vector<std::string>& dosPaths,
                               std::vector<std::unique_ptr<File>>* held);

// Start-up of DISPLOG, RXCOPY and STOCKER, before the main data file is opened: a replacement
// of the set that was made but not wholly put in place is finished first (common/
// set_replacement.h), then HoldDataSetInUse on the main file, kept in p.dataSetClaim. A set left
// half replaced that cannot be finished here is told, and the hand-over goes back to LAUNCHER
// with nothing opened. While the files are being replaced at another
// terminal it waits, saying so, for about two seconds; if they are still being replaced it says
// so and gives the hand-over back to LAUNCHER. On a file system without locks it says so once
// and goes on.
std::optional<Outcome> ClaimDataSet(Program& p, const std::string& mainFileName);

}  // namespace vrd
