// The match rule of the log: whether a prescription record, read as bytes at its fields'
// offsets, is one for an entry of the drug list: the drug's number and its 25-character name
// as listed, not void, issued within the range. Fixed for a whole pass, so any number of
// threads may ask it at once.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "usagelog/log_dates.h"
#include "usagelog/selected_drugs.h"

namespace vrd {

class MatchRule final {
 public:
  MatchRule(const SelectedDrugList& list, const LogDateRange& range);

  // Nearly every record is for a drug outside the log, so the drug number, one look in a
  // table of all 65,536, turns most records away before anything else of them is read.
  bool Listed(const uint8_t* record) const;

  // Whether a record is one for list entry j: the entry's drug number and name (all 25
  // characters, blanks included), not void, issued within the range, ends included.
  bool Matches(const uint8_t* record, size_t j) const;

  size_t entries() const { return drugs_.size(); }

 private:
  struct ListedDrug {
    int16_t number;
    std::string name;
  };
  std::bitset<65536> listed_;
  std::vector<ListedDrug> drugs_;
  const LogDateWindow window_;
};

}  // namespace vrd
