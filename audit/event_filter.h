// Which events vrd-audit shows: by date, user, drug, prescription and kind.
#pragma once

#include <optional>
#include <string>

#include "audit/journal_entry.h"

namespace vrd::audit {

struct EventFilter {
  std::string since, until;  // YYYY-MM-DD, both days included; empty: no bound
  std::string user;          // the login name, exactly
  std::string drug;          // a record number, or the start of a name (case not minded)
  std::optional<int64_t> rx;
  std::string kind;  // a kind ("stock.save") or its first part ("stock")

  bool Matches(const JournalEntry& e) const;
};

// A date as the options take it: YYYY-MM-DD, or the suite's MM-DD-YYYY. Nothing when the text
// is neither or names no day of the calendar.
std::optional<std::string> FilterDate(const std::string& text);

}  // namespace vrd::audit
