// A pass over records first to last of a record file, front to back in large pieces, each
// record handed over in place: the check reads a big file at the speed of a copy, and holds no
// more than one piece of it at a time.
#pragma once

#include <cstdint>
#include <functional>

#include "host/files.h"

namespace vrd::check {

// Called with each record's number and its bytes (recordLength of them, valid for the call).
using RecordVisit = std::function<void(int64_t recordNumber, const uint8_t* bytes)>;

// Visits the whole records first to last (last beyond the file's end is cut to it). A failing
// read ends the pass with its status.
Status StreamRecords(RecordFile& file, int64_t first, int64_t last, const RecordVisit& visit);

}  // namespace vrd::check
