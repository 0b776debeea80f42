// A place on the 80 by 25 screen, row and column counted from 1. Each program names its
// places once, in its own table, and its screens use them by name.
#pragma once

namespace vrd {

struct ScreenPlace {
  int row;
  int column;
};

// The place the given number of columns to the right on the same row.
constexpr ScreenPlace RightOf(ScreenPlace at, int columns) { return {at.row, at.column + columns}; }

}  // namespace vrd
