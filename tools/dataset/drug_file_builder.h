// Writes a valid DRUGS.DAT from a list of drugs: the header (record 1), the 26 letter index
// records (2 to 27) with their 29 slots, and the drug records from 28 on, in the order given.
// Each letter and slot gets its own chain in ascending name order, ending at 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/drug_record.h"

namespace vrd::dataset {

struct DrugSpec {
  std::string name;  // upper case; first character "A" to "Z", second with an index slot
  double ndc = 0;
  std::string strength;
  std::string unit;
  float cost = 0;
  char drugClass = ' ';
  int16_t refills = 0;
  int32_t quantity = 0;
  float markUp = 0;
  std::string mfg;
  char markUpType = 'A';
  std::array<uint8_t, kLabelCodeCount> labelCodes{};
};

// The file's bytes. Drug i of the list (from 0) is record 28 + i. Throws std::invalid_argument
// for a name that no index slot can hold, or for more drugs than 16-bit record numbers reach.
std::string BuildDrugFile(const std::vector<DrugSpec>& drugs);

// The record number of drug i of the list.
inline int DrugRecordNumber(size_t i) { return kFirstDrugRecord + int(i); }

// The byte offset of a field of record n in the file, for tests that change bytes in place.
inline size_t RecordOffset(int n, size_t field = 0) { return size_t(n - 1) * kDrugRecordLength + field; }

}  // namespace vrd::dataset
