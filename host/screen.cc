#include "host/screen.h"

#include <algorithm>

namespace vrd {

Screen::Screen() { Clear(); }

void Screen::SetColors(int fg, int bg) {
  fg_ = ((fg % 16) + 16) % 16;
  bg_ = ((bg % 8) + 8) % 8;
}

void Screen::Clear() {
  cells_.fill(Cell{' ', uint8_t(fg_), uint8_t(bg_)});
  row_ = 1;
  column_ = 1;
  ++generation_;
}

void Screen::Locate(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
}

void Screen::Write(std::string_view text) {
  for (char c : text) {
    if (column_ > kScreenColumns) NewLine();
    cells_[Index(row_, column_)] = Cell{uint8_t(c), uint8_t(fg_), uint8_t(bg_)};
    ++column_;
  }
  // A write that ends at column 80 leaves the wrap pending: the next byte goes to the next row,
  // and a line end then moves one row only.
  ++generation_;
}

void Screen::NewLine() {
  column_ = 1;
  if (row_ < kScreenRows) ++row_;
}

std::string Screen::RowText(int row) const { return Text(row, 1, kScreenColumns); }

std::string Screen::Text(int row, int column, int length) const {
  std::string out;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) out += char(At(row, c).ch);
  return out;
}

std::string Screen::Dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string line = RowText(r);
    line.erase(line.find_last_not_of(' ') + 1);
    out += (r < 10 ? " " : "") + std::to_string(r) + "|" + line + "\n";
  }
  return out;
}

}  // namespace vrd
