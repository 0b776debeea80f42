// vrd-audit's output: the table a person reads at 80 columns, and the lines as they are for
// --json. Nothing from the journal reaches the terminal as a control: the table shows a control
// character as "?", and --json escapes any the line holds raw.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "audit/journal_entry.h"

namespace vrd::audit {

void WriteTableHeader(std::ostream& out);
// One row: the local date and time, the user, the program and what was done, within 79
// columns (what was done goes on over further rows, wrapped at a blank).
void WriteTableRow(std::ostream& out, const JournalEntry& e);
// A row for a line that is not an entry of the journal.
void WriteUnreadableRow(std::ostream& out, int64_t line, const std::string& why);

// The line with every control character it holds raw (below 32, 127 and the C1 controls of
// UTF-8) written as \u00XX: a line the suite wrote, which holds none, comes out as it is.
std::string WithControlsEscaped(std::string_view line);

// UTF-8 text for a terminal: control characters (and bytes that are not UTF-8) as "?", cut to
// `columns` characters.
std::string ForTerminal(std::string_view text, size_t columns);

}  // namespace vrd::audit
