// The label codes of the drug a prescription points to: the one thing RXCOPY takes from the
// drug file (every other drug value it shows is the prescription's own copy).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/program.h"

namespace vrd {

struct LabelCodesRead {
  std::array<uint8_t, 10> codes{};  // all 0 when the drug cannot be read
  std::string problem;              // set when the drug record cannot be read
};

// Opens DRUGS.DAT for this one read.
LabelCodesRead ReadLabelCodes(FileSystem& fs, const DataFileCatalogue& catalogue, int16_t drugNumber);

}  // namespace vrd
