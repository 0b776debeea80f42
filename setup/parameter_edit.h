// SETTINGS.DAT as SETTINGS edits it: opened for writing, created when absent, read with the
// repairs SETTINGS makes to blank values.
#pragma once

#include <memory>
#include <string>

#include "common/parameters.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// What SETTINGS works on while it runs.
struct ParameterEdit {
  std::unique_ptr<RecordFile> file;  // SETTINGS.DAT, open until the save or the leave
  bool newFile = false;              // the file was empty: the new-file values are in use
  std::string dataDirectoryText;     // working texts, 20 characters, untrimmed
  std::string programDirectoryText;
  Status versionRepair;  // the outcome of the RecordVersion write, when one was made
  Status locking;        // how the read lock was taken (kNoLocks: the folder keeps none)
};

// SETTINGS: opens (creating when absent) SETTINGS.DAT, takes the new-file values for an empty
// file or reads record 1, writes a RecordVersion other than 1 back as 1 at once (flushed),
// applies the repairs of blank directories, colours of 0 and label options, and sets
// ActiveColors in SETTINGS' numbering (a black background is 8).
Status LoadParametersForEdit(Program& program, ParameterEdit* edit);

}  // namespace vrd
