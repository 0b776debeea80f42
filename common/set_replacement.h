// A whole data set replaced all or nothing. Every new file is written as NAME.new beside the
// old one and put on disk; then the list REPLACE.LST, naming the files, is put in place whole
// (through REPLACE.LST.part): that is the moment the new set counts as made. Then each NAME.new
// is renamed over NAME, the folder put on disk after each, and the list removed. Whatever stops
// the run, the folder holds either the old set (no list: NAME.new files are only leftovers) or
// the list, which the next program or tool to start finishes before it opens a file.
//
// It all happens under the exclusive in-use locks (common/data_set_claim.h), taken on the old
// files by the caller and on each NAME.new here before it is renamed in, and kept until the
// end: a program starting meanwhile finds every file of the set, old or new, locked, and waits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/host_paths.h"

namespace vrd {

inline constexpr const char* kReplaceListName = "REPLACE.LST";
inline constexpr const char* kNewFileSuffix = ".new";

struct NewSetFile {
  std::string name;  // the file's name in the data folder, as spelled there if it exists
  FileFiller fill;   // writes its bytes
};

// Where a replacement that stopped left the set.
enum class SetState {
  kOldSetWhole,      // nothing was put in place: the old set is whole
  kNewSetCommitted,  // the list is in place but not every file yet: the next start finishes it
  kNewSetInPlace,    // every new file is in place
  kNotKnown,         // whether the list got in place cannot be told: the next start finds the
                     // old set whole or finishes the new one
};

// Replaces the set in the host folder with files. *held holds the caller's exclusive in-use
// locks on the old files; the new files' locks are added to it, and the caller lets them all go
// once this returns. A replacement left unfinished before is finished first. *state says where
// the set is, on failure as on success.
Status ReplaceDataSet(HostPaths& paths, const std::string& folder, const std::vector<NewSetFile>& files,
                      std::vector<std::unique_ptr<File>>* held, SetState* state);

// At the start of a program or tool: finishes a replacement that was made but not put in place
// wholly (REPLACE.LST in the folder), under the exclusive in-use locks of every file it names,
// old and new. Ok: the set is whole (nothing was pending, or now finished). kLocked: a
// replacement is under way at another terminal; nothing was done. Any other failure: the set is
// left half replaced and cannot be finished here (the message says why, the caller that it is
// half replaced); no file of it may be opened.
Status FinishPendingReplacement(HostPaths& paths, const std::string& folder);

// True while a replacement of the set in folder has been made and not yet wholly put in place.
bool ReplacementUnfinished(HostPaths& paths, const std::string& folder);

// The list's text for these names, and the names from a list's text (kIoError for a list that
// is damaged: cut short, or a name that is no plain file name of the folder).
std::string ReplaceListText(const std::vector<std::string>& names);
Status ParseReplaceList(const std::string& text, std::vector<std::string>* names);

}  // namespace vrd
