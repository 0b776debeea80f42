// The 80x25 text screen as the suite sees it: a grid of (character, foreground, background)
// cells, a cursor and the current colours. All writing goes through here; the terminal host
// draws the grid, the scripted host lets tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrd {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;  // 0-15, PC palette
  uint8_t bg = 0;  // 0-7
  bool operator==(const Cell&) const = default;
};

class Screen final {
 public:
  Screen();

  // Current colours. A foreground is taken modulo 16 and a background modulo 8, as the PC text
  // screen shows them (so SETTINGS' background 8 is black).
  void SetColors(int fg, int bg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Fills the screen with blanks in the current colours and homes the cursor.
  void Clear();
  // Moves the cursor; rows 1-25, columns 1-80 (out-of-range values are clamped).
  void Locate(int row, int column);
  // Writes bytes at the cursor as code page 437 glyphs (control bytes included), wrapping past
  // column 80 to the next row. Nothing is ever interpreted as a control.
  void Write(std::string_view text);
  // Line end: column 1 of the next row (the cursor stays on row 25 at the bottom).
  void NewLine();
  void WriteLine(std::string_view text) {
    Write(text);
    NewLine();
  }
  void SetCursorVisible(bool on) { cursorVisible_ = on; }
  // The bell (character 7 on the PC screen): counted, and sounded by the terminal host.
  void Bell() { ++bells_; }

  int row() const { return row_; }
  int column() const { return column_ > kScreenColumns ? kScreenColumns : column_; }
  bool cursorVisible() const { return cursorVisible_; }
  int bells() const { return bells_; }
  const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }

  // Text of one row (1-25), all 80 characters, bytes as stored.
  std::string RowText(int row) const;
  // Text of a piece of a row.
  std::string Text(int row, int column, int length) const;
  // All rows joined by '\n' with trailing blanks removed, for failure messages.
  std::string Dump() const;

  // Bumped by every change of the cells; lets a sink skip drawing an unchanged grid.
  uint64_t generation() const { return generation_; }

 private:
  static int Index(int row, int column) { return (row - 1) * kScreenColumns + (column - 1); }
  std::array<Cell, kScreenRows * kScreenColumns> cells_;
  int row_ = 1;
  int column_ = 1;  // 81 while a wrap is pending
  int fg_ = 7;
  int bg_ = 0;
  bool cursorVisible_ = false;
  int bells_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace vrd
