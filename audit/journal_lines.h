// The audit journal read from front to back, one line at a time, in large pieces so that the
// memory used stays the same however long the journal is.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/files.h"

namespace vrd::audit {

// One line: its number from 1 and its bytes without the line end. `cutShort` is set for a last
// line that has no line end (the journal was cut in the middle of a line).
struct JournalLine {
  int64_t number = 0;
  std::string_view text;
  bool cutShort = false;
};

// Calls each for every line of the first `length` bytes of the journal, in order. The text is
// valid during the call only.
Status ForEachLine(File& journal, uint64_t length, const std::function<void(const JournalLine&)>& each);

// The journal's length at a line boundary: taken under a shared lock on the append byte, so
// that no line being added at another terminal is read half written (a file system without
// record locks gives the length as it is).
Status SettledLength(File& journal, uint64_t* length);

}  // namespace vrd::audit
