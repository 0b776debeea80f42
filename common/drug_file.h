// DRUGS.DAT: reading and rewriting drug records, and the name search through the letter index
// records and the name-ordered chains.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/drug_record.h"
#include "host/files.h"

namespace vrd {

// Reads drug record n (a drug record number, 28 on) into *out. A number outside the drug
// records, a read failure or a record cut short by the end of the file fails, and *out is
// then left as it was.
Status ReadDrug(RecordFile& drugs, int recordNumber, DrugRecord* out);

// Writes all 82 bytes of the record back at its number, then has them put on disk. Only an
// existing drug record (28 up to the last record) is written; the file never grows here.
// When the write fails the bytes as read (record.raw) are put back, so that the file keeps
// the old record; the failure is returned either way. Nothing is written to a file no longer
// at its path (kReplaced), nor past the end of a file cut short since the read (kNotFound).
Status WriteDrug(RecordFile& drugs, int recordNumber, const DrugRecord& record);

// The index slot of a name's second character: "A" to "Z" give 1 to 26, "'" 27, blank 28,
// "-" 29. Any other character has no slot: kNoSlot.
inline constexpr int kNoSlot = 0;
int PrefixSlot(char c);

// The matches of one search, in name order.
struct DrugPickEntry {
  int16_t RecordNumber = 0;
  std::string DrugName;  // 25 characters as stored
};

// The list holds at most 89 entries: the walk stops at the 90th match without storing it.
inline constexpr int PickListCapacity = 90;
inline constexpr int kMostPicks = PickListCapacity - 1;

struct DrugPickList {
  std::vector<DrugPickEntry> entries;
  int16_t count() const { return int16_t(entries.size()); }
};

// The outcome of FindDrugs.
struct DrugSearch {
  // No drug at all begins with the first two characters (the index slot is 0).
  bool notFound = false;
  DrugPickList list;
  // Set when the walk was cut short by damage in the file (a link outside the drug records, a
  // chain that comes back on itself, a record that cannot be read): a line for the user, with
  // the list holding the matches found before it.
  std::string problem;
  // Drug records read by the walk, the index record not counted.
  int recordsRead = 0;
};

// Lists the drugs whose names begin with text. text is normalised and checked by the caller:
// upper case, trimmed, 2 to 25 characters, the first "A" to "Z", the second with a slot.
DrugSearch FindDrugs(RecordFile& drugs, std::string_view text);

}  // namespace vrd
