// A page as the printer would put it on paper: lines at their heights, each a few runs of
// characters at their places with their print attributes. Positions are in the printer's own
// steps: across the page in 1/120 inch (a character is 12 steps wide at 10 per inch, 7 in
// condensed print, 17.1 per inch), down the page in 1/216 inch (a line is 36 steps at 6 lines
// an inch, 27 at 8).
#pragma once

#include <string>
#include <vector>

namespace vrd::lpt {

inline constexpr int kAcrossStepsPerInch = 120;
inline constexpr int kDownStepsPerInch = 216;
inline constexpr int kNormalWidth = 12;     // 10 characters an inch
inline constexpr int kCondensedWidth = 7;   // 17.1 characters an inch
inline constexpr int kSixthInchLine = 36;   // 6 lines an inch
inline constexpr int kEighthInchLine = 27;  // 8 lines an inch

// Characters side by side with the same attributes; bytes are code page 437.
struct PrintedRun {
  int x = 0;  // the first character's left edge
  bool condensed = false;
  bool bold = false;
  std::string bytes;

  int CharacterWidth() const { return condensed ? kCondensedWidth : kNormalWidth; }
  int End() const { return x + int(bytes.size()) * CharacterWidth(); }
  bool operator==(const PrintedRun&) const = default;
};

// One line of the paper. A line with no runs was passed over by a line feed: a blank line.
struct PrintedLine {
  int y = 0;  // the line's top
  std::vector<PrintedRun> runs;
  bool operator==(const PrintedLine&) const = default;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;
};

// The sheet the stream is printed on.
struct PageSetup {
  int width = 1020;   // across steps: 8.5 inches
  int height = 2376;  // down steps: 11 inches
  // The form length in lines of 1/6 inch; 0: the sheet's height.
  int linesPerPage = 0;
};

}  // namespace vrd::lpt
