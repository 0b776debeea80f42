/*
 * Lays each line's runs out on a grid of code page bytes, then turns the grid into UTF-8.
 */
#include "printout/page_text.h"

#include "host/cp437.h"

namespace vrd::lpt {

namespace {

std::string LineText(const PrintedLine& line) {
  std::string cells;  // code page bytes by column
  for (const PrintedRun& run : line.runs) {
    // A condensed run at x 84 starts in column 12; one at x 12 truncates to column 1.
    size_t column = size_t(run.x / run.CharacterWidth());
    for (char c : run.bytes) {
      if (cells.size() <= column) cells.resize(column + 1, ' ');
      // A blank never erases what an earlier run left in the column.
      if (c != ' ') cells[column] = c;
      ++column;
    }
  }
  const size_t end = cells.find_last_not_of(' ');
  cells.resize(end == std::string::npos ? 0 : end + 1);
  std::string text;
  text.reserve(cells.size());
  for (char c : cells) text += GlyphUtf8(uint8_t(c));
  return text;
}

}  // namespace

std::string PageText(const PrintedPage& page) {
  std::string text;
  for (const PrintedLine& line : page.lines) {
    text += LineText(line);
    text += '\n';
  }
  return text;
}

}  // namespace vrd::lpt
