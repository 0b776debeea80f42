// The drug file held for a check or a repair: each drug record's NextDrug and name, and the
// index slots, read once. Record numbers are 16-bit, so this never holds more than 32767
// records whatever the file's size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/drug_record.h"
#include "host/files.h"

namespace vrd::check {

inline constexpr int kIndexLetters = 26;
inline constexpr int kSlotsPerLetter = 29;
inline constexpr int64_t kHighestRecordNumber = 32767;

struct DrugNames {
  int64_t records = 0;    // whole records in the file
  int64_t reachable = 0;  // the highest drug record a link can name: min(records, 32767)
  // Indexed by record number; entries below 28 unused.
  std::vector<int16_t> next;
  std::vector<std::string> names;  // 25 bytes as stored
  // slots[letter][slot - 1], letter 0 = "A"; all 0 for index records the file lacks.
  std::array<std::array<int16_t, kSlotsPerLetter>, kIndexLetters> slots{};
  int indexRecords = 0;  // index records the file holds (0 to 26)

  bool IsDrug(int64_t n) const { return n >= kFirstDrugRecord && n <= reachable; }
};

Status LoadDrugNames(RecordFile& drugs, DrugNames* out);

// The index slot a name belongs under: letter 0 to 25 and slot 1 to 29; false when its first
// character is not "A" to "Z" or its second has no slot.
bool SlotOfName(const std::string& name, int* letter, int* slot);

// The two characters a slot stands for, as a report shows them ("AB", "O'", "D ", "A-").
std::string SlotPrefix(int letter, int slot);

}  // namespace vrd::check
