/*
 * Looks in a data folder for files that an interrupted replacement left and pairs each one found
 * with a text on what it is and what becomes of it. It asks only whether paths exist and changes
 * nothing. One early answer, whether the replace list is there, decides how new files found later
 * are described.
 */
#include "common/replacement_leftovers.h"

#include "common/parameter_record.h"
#include "common/parameters.h"
#include "common/set_replacement.h"

namespace vrd {

namespace {

// Every file the suite keeps in the data folder: the catalogue, DISPLOG's work files.
std::vector<std::string> SuiteFileNames() {
  std::vector<std::string> names;
  // Only the names are taken, not the paths: the caller puts its own folder prefix before them.
  for (const auto& entry : BuildCatalogue(ParameterRecord{}, true).entries) names.push_back(entry.name);
  names.push_back(kUnsortedFileName);
  names.push_back(kSortedFileName);
  return names;
}

}  // namespace

std::vector<ReplacementLeftover> FindReplacementLeftovers(FileSystem& fs, const std::string& dataPrefix,
                                                          const std::string& settingsPath) {
  std::vector<ReplacementLeftover> found;
  // The list is the mark of a commit: with it DRUGS.DAT.new is still to be renamed into place,
  // without it the same file is a remnant that the next replacement removes.
  const bool committed = fs.Exists(dataPrefix + kReplaceListName);
  if (committed)
    found.push_back({kReplaceListName, "replacement-unfinished",
                     "a replacement of the data set was committed and its files are not all in place",
                     "the files checked here may be the old set's: the next program of the suite to start puts the "
                     "new files in place, and only then is the set one set again; check it again after that"});
  // Adds an entry only when the path exists; the entry shows the bare name, without the folder.
  auto leftover = [&](const std::string& path, const std::string& shownName, const char* kind, const std::string& what,
                      const std::string& effect) {
    if (fs.Exists(path)) found.push_back({shownName, kind, what, effect});
  };
  for (const std::string& name : SuiteFileNames()) {
    const std::string next = name + kNewFileSuffix;
    if (committed)
      leftover(dataPrefix + next, next, "replacement-pending", "the new " + name + " of the committed replacement",
               "the next program of the suite to start renames it over " + name);
    else
      leftover(dataPrefix + next, next, "replacement-leftover",
               "the new " + name + " of a replacement of the set that never committed",
               "the set in place is the old one, whole; the next replacement of the set removes this file");
    // Looked for with or without a commit, since here this suffix belongs to the replacement of a
    // single file; one name can so give two entries.
    leftover(dataPrefix + name + kPassingSuffix, name + kPassingSuffix, "replacement-leftover",
             "the new " + name + " of a replacement of the file that was never finished",
             name + " is as it was before; nothing uses this file, which can be removed");
  }
  leftover(dataPrefix + kReplaceListName + kPassingSuffix, std::string(kReplaceListName) + kPassingSuffix,
           "replacement-leftover", "the list of a replacement of the set that never committed",
           "the set in place is the old one, whole; the next replacement of the set removes this file");
  // With an empty path the bare suffix would be looked for as a file name.
  if (!settingsPath.empty())
    leftover(settingsPath + kPassingSuffix, std::string(kParameterFileName) + kPassingSuffix, "replacement-leftover",
             "the new SETTINGS.DAT of a save that was never finished",
             "SETTINGS.DAT is as it was before; nothing uses this file, which can be removed");
  return found;
}

}  // namespace vrd
