// The log's two work files as the scan writes them: sort lines appended to PRESCIDX.UNS and
// DRUSELOG.WRK records 1, 2, ... in order. A match's line and record are made in place at the
// end of the bytes gathered, and the gathered bytes go to the files in writes of about
// 64 KiB; a write that fails is told by the call that made it, so the pass ends there.
#pragma once

#include <cstdint>
#include <string>

#include "common/bytes.h"
#include "host/files.h"
#include "host/status.h"

namespace vrd {

class WorkFileWriter final {
 public:
  WorkFileWriter(File& unsorted, RecordFile& work);
  WorkFileWriter(const WorkFileWriter&) = delete;
  WorkFileWriter& operator=(const WorkFileWriter&) = delete;

  // Room for the next sort line (its CR LF already in place) and the next work record; the
  // match is complete once Added is called.
  char* NextLine();
  uint8_t* NextRecord();
  // Writes what is gathered once it is enough for a write.
  Status Added();

  // Everything gathered, written.
  Status Flush() { return WriteGathered(); }

 private:
  Status WriteGathered();

  File& unsorted_;
  RecordFile& work_;
  std::string lines_;
  Bytes records_;
  uint64_t nextOffset_ = 0;
  uint64_t startedSyncAt_ = 0;
};

}  // namespace vrd
