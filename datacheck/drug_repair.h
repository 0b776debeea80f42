// DRUGS.DAT of a repaired copy: the letter index slots and the NextDrug chains rebuilt from the
// drug names, one chain a slot in ascending name order (drugs of one name in record order),
// every other byte of every record as it was. Index records the file lacks are added, empty
// but for their slots.
#pragma once

#include <string>
#include <vector>

#include "host/files.h"

namespace vrd::check {

// original holds at least the header record. *done gets a line for the report.
Status RepairDrugFile(RecordFile& original, File& out, std::vector<std::string>* done);

}  // namespace vrd::check
