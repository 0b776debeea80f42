// A printed page as UTF-8 text: one text line for each line of the paper, the PC characters
// as their glyphs, each character in the column of its pitch (a condensed line has 17.1
// columns an inch), overprinted characters showing the last one that is not a blank, and the
// blanks at the end of a line left off.
#pragma once

#include <string>

#include "printout/printed_page.h"

namespace vrd::lpt {

// The lines of the page, each followed by '\n'.
std::string PageText(const PrintedPage& page);

}  // namespace vrd::lpt
