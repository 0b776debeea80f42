// vrd-audit --verify: the hash chain from the first line to the last, and for each drug the
// journal has a save of, DRUGS.DAT against the values of its last save that was written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audit/journal_entry.h"
#include "audit/journal_lines.h"
#include "common/drug_record.h"

namespace vrd::audit {

// One problem found, in words for the report, at a line of the journal (0: of DRUGS.DAT).
struct Finding {
  int64_t line = 0;
  std::string words;
};

// Fed every line in order; then, given the drugs as DRUGS.DAT holds them, says what it found.
class JournalVerifier final {
 public:
  // entry is null when the line is not an entry (why says so).
  void Add(const JournalLine& line, const JournalEntry* entry, const std::string& why);
  // The drugs to look up in DRUGS.DAT: every drug with a save written since the last new set.
  std::vector<int64_t> DrugsToCompare() const;
  // A drug as DRUGS.DAT holds it now (nothing: the record is not there).
  void CompareDrug(int64_t drug, const std::optional<DrugRecord>& record);

  int64_t lines() const { return lines_; }
  const std::vector<Finding>& findings() const { return findings_; }

 private:
  struct Save {
    int64_t line = 0;
    std::string hash;
    std::string name;
    StockValues after;
  };
  struct DrugHistory {
    std::optional<Save> last, beforeLast;
  };

  void AddStockSave(const JournalLine& line, const JournalEntry& e, const std::string& hash);
  void AddFailedWrite(const JournalEntry& e);

  int64_t lines_ = 0;
  std::string previousHash_;
  std::map<int64_t, DrugHistory> drugs_;
  std::vector<Finding> findings_;
};

}  // namespace vrd::audit
