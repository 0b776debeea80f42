// The pass of vrd-export over a data set: every file read once, through the suite's record
// codecs and read-only, and handed to a writer table by table. Links are checked against the
// files they lead into and never followed out of range or round a loop; what is damaged is
// exported as it stands and listed.
#pragma once

#include <string>

#include "export/damage_list.h"
#include "export/export_table.h"
#include "host/files.h"

namespace vrd::exporting {

struct ExportSource {
  FileSystem* files = nullptr;
  std::string dataPrefix;    // a data file's path is dataPrefix + its name
  std::string settingsPath;  // SETTINGS.DAT; empty when the set has none
};

// Writes every table of the set to sink. Fails only when the sink fails; a file that is
// missing or cannot be read gives an empty table and a line in damage.
Status ExportDataSet(const ExportSource& source, RowSink& sink, DamageList& damage);

}  // namespace vrd::exporting
