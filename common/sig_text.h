// The directions as a label shows them: the stored abbreviations expanded from the table, then
// broken into lines of the label's direction width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/prescription_lookup.h"

namespace vrd {

// Each comma-ended term of the directions, upper-cased, is replaced by the expansion of the
// first table entry whose abbreviation it equals, else kept as typed; every term is followed
// by one blank, or by a comma where the directions had two commas (the second becomes a blank
// that starts the next term). Text after the last comma is not carried over.
std::string ExpandSig(std::string_view directions, const SigTable& table);

// Breaks the expanded directions into lineCount lines of at most width characters that end in
// a blank (the first line may take width + 1, its last character a blank); a word longer than
// the window is cut at width characters. Lines past the end of the text are empty, and so is
// every line when width is below 1.
std::vector<std::string> WrapSig(std::string_view expanded, int width, int lineCount);

// The direction lines a layout asks for: SigLineCount, taken as 0 when negative and as 10
// when above 10 (the most the label has room for in its line table).
inline constexpr int kMostSigLines = 10;
int SigLineCountOf(const LabelLayout& layout);

}  // namespace vrd
