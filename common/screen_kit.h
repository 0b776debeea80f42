// The screen conventions every program of the suite shares: the four colour schemes, the
// title row, clearing a line, and messages that wait for a key.
#pragma once

#include <string>
#include <string_view>

#include "common/program.h"
#include "common/screen_place.h"

namespace vrd {

void UseTitleColors(Program& p);
void UseNormalColors(Program& p);
void UseInputColors(Program& p);
void UseErrorColors(Program& p);

// Cursor to (row, 1); 79 blanks in the current colours and a line end (column 80 untouched).
void ClearLine(Program& p, int row);
// Rows first to last, each cleared as ClearLine does; the cursor ends at column 1 of the row
// after last.
void ClearRows(Program& p, int first, int last);
// Waits for one key of any kind and discards it.
void WaitForKey(Program& p);
// Clears the screen in the normal colours, writes the title at (1, column) in the title
// colours with the text cursor on, and goes back to the normal colours.
void ShowTitle(Program& p, std::string_view title, int column);

// Cursor to (row, column) and writes text, with or without a line end.
void WriteAt(Program& p, int row, int column, std::string_view text);
void WriteLineAt(Program& p, int row, int column, std::string_view text);
// The same at a named place, and the cursor alone moved there.
void WriteAt(Program& p, ScreenPlace at, std::string_view text);
void WriteLineAt(Program& p, ScreenPlace at, std::string_view text);
void MoveTo(Program& p, ScreenPlace at);

// The message-and-wait sequence: text at (row, 1) in the error colours, the cursor at
// cursorColumn of the same row (0: left where the text ends), the normal colours, one key,
// then the row is blanked with ClearLine.
void ShowMessageAndWait(Program& p, int row, std::string_view text, int cursorColumn);
// The same with the cursor one blank after the text (at column 80 at the most), where the
// suite's own messages put it.
void ShowMessageAndWait(Program& p, int row, std::string_view text);

}  // namespace vrd
