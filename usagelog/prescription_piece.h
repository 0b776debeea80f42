// A piece of PRESFILE.DAT as the scan takes it: 2,048 records (512 KiB) read at once into a
// buffer of the piece's own and searched for matches in record order. A match's sort line and
// work record are made from the prescription's own bytes here; what is left (the patient's
// name, the match's number, the writing) is for the pass's own thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/bytes.h"
#include "host/files.h"
#include "host/status.h"
#include "usagelog/log_match_rule.h"
#include "usagelog/log_work_record.h"
#include "usagelog/sort_line.h"

namespace vrd {

// Records in a piece: enough that handing a piece from one thread to another costs little
// beside reading it, and a buffer that stays in the processor's cache while it is searched.
inline constexpr size_t kPieceRecords = 2048;

struct FoundRecord {
  size_t entry;  // of the drug list
  int16_t patientNumber;
  std::array<char, kSortLineLength> line;  // the match's number still blank
  std::array<uint8_t, kLogWorkRecordLength> work;  // the patient's name still blank
};

struct Piece {
  int64_t first = 0;   // its first record
  size_t records = 0;  // records asked for
  size_t whole = 0;    // records read whole: fewer only where the file ended
  Status read;
  Bytes bytes;
  std::vector<FoundRecord> found;
};

// Reads piece->records records from piece->first and fills in whole, read and found.
void SearchPiece(File& presFile, const MatchRule& rule, Piece* piece);

}  // namespace vrd
