// Fields of the suite's records as the tools of a spreadsheet or a database take them: text
// from code page 437 to UTF-8, decimal figures exact, whole numbers where they are whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrd::exporting {

// Each byte as the glyph the programs show for it (byte 0 as a blank), in UTF-8, with the
// trailing blanks cut.
std::string Utf8OfCp437(std::string_view bytes);

// A real as the decimal digits the programs hold it by (seven significant digits for a single,
// as they show it), with a "0" before a leading point: 3.438, 0.5, -12. Nothing for an infinity
// or a NaN, which no figure of the suite can be.
std::optional<std::string> DecimalText(float value);
std::optional<std::string> DecimalText(double value);

// A decimal text in units of 10^-places (cents for 2), rounded half away from zero where it
// has more places; nothing when it does not fit in 63 bits.
std::optional<int64_t> ScaledDecimal(std::string_view decimal, int places);

// A real that holds a whole number within 2^53, as that integer.
std::optional<int64_t> WholeNumberOf(double value);

}  // namespace vrd::exporting
