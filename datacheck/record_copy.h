// Whole records copied from a checked file into a file of the repaired copy, front to back in
// large pieces, each record open to a change on its way.
#pragma once

#include <cstdint>
#include <functional>

#include "host/files.h"

namespace vrd::check {

// Called with each record's number and its bytes, which it may change.
using RecordEdit = std::function<void(int64_t recordNumber, uint8_t* bytes)>;

// Copies records first to last of `from` (cut to its whole records) to the same places in
// `to`; edit (when given) sees each record first.
Status CopyRecords(RecordFile& from, int64_t first, int64_t last, File& to, const RecordEdit& edit = nullptr);

}  // namespace vrd::check
