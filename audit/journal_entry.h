// One line of the audit journal read back: the fields every line has, what it concerns, and for
// a stock save the values it left. Parsed with simdjson; a line that is not such an object is
// no entry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrd::audit {

// Quantity on hand and unit cost, as a stock save gives them.
struct StockValues {
  int64_t onHand = 0;
  float unitCost = 0;
};

// A unit cost as the shortest text that reads back as the same float.
std::string CostText(float cost);

struct JournalEntry {
  std::string time;  // "2026-12-22T10:15:00+01:00"
  std::string user, tty, host, program, kind;
  int64_t pid = 0;
  std::string prev;  // the hash of the line before
  // What it concerns, where the kind has it: one drug or prescription, or the drugs of a log.
  std::optional<int64_t> drug, rx, patient;
  std::string name;
  std::vector<int64_t> drugs;
  std::vector<std::string> drugNames;
  // stock.save: the values before and after; write.failed: the failed line's hash.
  std::optional<StockValues> before, after;
  std::string failedLine;
  // A line of words for the table: what the event did.
  std::string summary;
};

// Reads lines into entries, keeping its buffers from line to line.
class EntryParser final {
 public:
  EntryParser();
  ~EntryParser();
  EntryParser(const EntryParser&) = delete;
  EntryParser& operator=(const EntryParser&) = delete;

  // False, with *why set, when the line is not an entry of the journal.
  bool Parse(std::string_view line, JournalEntry* entry, std::string* why);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vrd::audit
