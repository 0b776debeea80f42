// The files of a new, empty set of the suite's data: each file's bytes.
#pragma once

#include <string>
#include <vector>

namespace vrd {

struct DataFileImage {
  std::string name;   // "DRUGS.DAT"
  std::string bytes;  // the whole file
};

// DRUGS.DAT with its header and 26 empty letter records, RXINDEX.DAT with 100 empty buckets,
// PRESFILE.DAT with its header (next free record 2), 70 blank abbreviations, a basic label
// layout, and the other files empty.
std::vector<DataFileImage> EmptyDataSet();

}  // namespace vrd
