// The printer stream's control bytes, once for the whole suite: the programs send them through
// the printer channel, and the printer reader (vrd-lpt) interprets them, so the two can never
// disagree about a byte. They are the controls of the ESC/P line-printer command set.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrd::printer_controls {

inline constexpr uint8_t kNul = 0;  // the readiness probe: prints nothing
inline constexpr uint8_t kFormFeed = 12;
inline constexpr uint8_t kLineFeed = 10;
inline constexpr uint8_t kCarriageReturn = 13;
inline constexpr uint8_t kShiftIn = 15;  // SI: condensed print on (alone or after ESC)
inline constexpr uint8_t kDc2 = 18;      // condensed print off
inline constexpr uint8_t kEsc = 27;

// What follows ESC in the sequences the reader interprets.
inline constexpr uint8_t kEscInitialize = '@';       // ESC @: the printer's starting state
inline constexpr uint8_t kEscBoldOn = 'E';           // ESC E
inline constexpr uint8_t kEscBoldOff = 'F';          // ESC F
inline constexpr uint8_t kEscEighthInchLines = '0';  // ESC 0: lines 1/8 inch apart
inline constexpr uint8_t kEscSixthInchLines = '2';   // ESC 2: lines 1/6 inch apart
inline constexpr uint8_t kEscPageLength = 'C';       // ESC C n: n lines; ESC C 0 n: n inches

// The byte strings the suite sends.
inline constexpr std::string_view kProbe("\0", 1);
inline constexpr std::string_view kCondensedOn("\x1b\x0f", 2);
inline constexpr std::string_view kCondensedOff("\x12", 1);
inline constexpr std::string_view kLineEnd("\r\n", 2);

}  // namespace vrd::printer_controls
