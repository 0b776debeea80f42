// A text that may be longer than a row (a failure's reason from the host, which names paths
// and commands), shown whole: it goes on at a word boundary on the next of the rows it is given,
// and only its own characters take the current colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "host/screen.h"

namespace vrd {

inline constexpr size_t kRowWidth = 79;  // a row's text, as ClearLine clears it

// The rows of text, each at most `width` characters, broken after the last blank that fits
// (a word longer than a row is cut at the row's end). More rows than `rows` allows: the last
// one ends in "..." where the text was cut.
std::vector<std::string> WrapText(std::string_view text, size_t rows, size_t width = kRowWidth);

// The text where only one row is free for it: whole where it fits, else cut at a word and ended
// in "..." so that the cut shows.
std::string OnOneRow(std::string_view text, size_t width = kRowWidth);

// The rows first to last, for the rows a screen leaves free below a message.
std::vector<int> RowsFromTo(int first, int last);

// Writes the wrapped text at column 1 of each row in turn; returns the number of rows written.
int WriteWrapped(Program& p, const std::vector<int>& rows, std::string_view text);
// The same where no program is running any more (a hand-over that failed).
int WriteWrapped(Screen& screen, const std::vector<int>& rows, std::string_view text);

// The text with its first letter in capitals, for a host's reason that begins a row.
std::string CapitalizedFirst(std::string_view text);

}  // namespace vrd
