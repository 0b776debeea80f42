// What a terminal smaller than the suite's 80x25 screen shows instead of it: the size needed
// and the size it has, in the longest wording that fits the terminal's width.
#pragma once

#include <string>

namespace vrd {

std::string TooSmallNotice(int columns, int rows);

}  // namespace vrd
