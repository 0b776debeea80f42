// The drugs of one usage log: up to ten, in the order chosen, each with its count of matches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vrd {

inline constexpr size_t kMaxSelectedDrugs = 10;

struct SelectedDrug {
  int16_t DrugNumber = 0;  // record number in DRUGS.DAT
  std::string DrugName;    // 25 characters as stored
  int32_t RxFound = 0;
};

// Entries are only appended, never removed or replaced.
struct SelectedDrugList {
  std::vector<SelectedDrug> entries;
  size_t count() const { return entries.size(); }
  bool full() const { return entries.size() >= kMaxSelectedDrugs; }
  bool Contains(int16_t drugNumber) const {
    for (const SelectedDrug& d : entries)
      if (d.DrugNumber == drugNumber) return true;
    return false;
  }
};

}  // namespace vrd
