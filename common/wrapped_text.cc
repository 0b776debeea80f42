/*
 * WrapText does the splitting, one FittingPart call at a time; OnOneRow is its one-row case, and
 * both forms of WriteWrapped put its rows on the screen. Text moves from the front of a shrinking
 * view into owned strings, so the rows outlive the text passed in.
 */
#include "common/wrapped_text.h"

#include <cctype>


namespace vrd {

namespace {
constexpr std::string_view kCut = "...";

// How much of text goes on a row of `width`: all of it, or up to the last blank that fits.
size_t FittingPart(std::string_view text, size_t width) {
  // The search starts at index `width`, so a blank just after a full row counts: "abcde fgh" at
  // width 5 gives 5, not a cut word. A blank at index 0 is refused because taking 0 characters
  // would leave WrapText's loop without progress.
  if (text.size() <= width) return text.size();
  const size_t blank = text.rfind(' ', width);
  return blank == std::string_view::npos || blank == 0 ? width : blank;
}
}  // namespace

std::vector<std::string> WrapText(std::string_view text, size_t rows, size_t width) {
  std::vector<std::string> out;
  while (!text.empty() && out.size() < rows) {
    size_t take = FittingPart(text, width);
    const bool last = out.size() + 1 == rows;
    // Trailing blanks alone are no cut, so the row is narrowed for the "..." where a word would be
    // lost.
    if (last && take < text.size() && text.substr(take).find_first_not_of(' ') != std::string_view::npos)
      take = FittingPart(text, width - kCut.size());
    std::string row(text.substr(0, take));
    while (!row.empty() && row.back() == ' ') row.pop_back();
    text.remove_prefix(take);
    const size_t next = text.find_first_not_of(' ');
    text.remove_prefix(next == std::string_view::npos ? text.size() : next);
    if (last && !text.empty()) row += kCut;
    out.push_back(std::move(row));
  }
  return out;
}

std::string OnOneRow(std::string_view text, size_t width) {
  std::vector<std::string> rows = WrapText(text, 1, width);
  return rows.empty() ? std::string() : std::move(rows.front());
}

std::vector<int> RowsFromTo(int first, int last) {
  std::vector<int> rows;
  for (int row = first; row <= last; ++row) rows.push_back(row);
  return rows;
}

int WriteWrapped(Program& p, const std::vector<int>& rows, std::string_view text) {
  return WriteWrapped(p.screen(), rows, text);
}

int WriteWrapped(Screen& screen, const std::vector<int>& rows, std::string_view text) {
  // Limiting the lines to rows.size() keeps rows[i] within the vector below.
  const std::vector<std::string> lines = WrapText(text, rows.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    screen.Locate(rows[i], 1);
    screen.Write(lines[i]);
  }
  return int(lines.size());
}

std::string CapitalizedFirst(std::string_view text) {
  std::string out(text);
  // toupper is undefined for a negative char, hence the cast for bytes above 0x7f.
  if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace vrd
