/*
 * Helpers that draw on the program's one screen by setting its current colours and cursor and then
 * writing at that cursor. Both stay as the last call left them, so a colour scheme has to be
 * chosen before the text it is meant for. ShowTitle and ShowMessageAndWait switch colours
 * themselves and end in the normal scheme, while WriteAt, WriteLineAt and ClearLine use whatever
 * is current.
 */
#include "common/screen_kit.h"

#include <algorithm>

namespace vrd {

namespace {
void Use(Program& p, const ColorScheme& c) { p.screen().SetColors(c.foreground, c.background); }
}  // namespace

void UseTitleColors(Program& p) { Use(p, p.colors.TitleColors); }
void UseNormalColors(Program& p) { Use(p, p.colors.NormalColors); }
void UseInputColors(Program& p) { Use(p, p.colors.InputColors); }
void UseErrorColors(Program& p) { Use(p, p.colors.ErrorColors); }

void ClearLine(Program& p, int row) {
  p.screen().Locate(row, 1);
  p.screen().WriteLine(std::string(79, ' '));
}

void ClearRows(Program& p, int first, int last) {
  // Both ends are included; nothing is cleared when first is above last.
  for (int row = first; row <= last; ++row) ClearLine(p, row);
}

void WaitForKey(Program& p) { p.host.ReadKey(); }

void ShowTitle(Program& p, std::string_view title, int column) {
  UseNormalColors(p);
  p.screen().Clear();
  UseTitleColors(p);
  p.screen().Locate(1, column);
  p.screen().SetCursorVisible(true);
  p.screen().WriteLine(title);
  UseNormalColors(p);
}

void WriteAt(Program& p, int row, int column, std::string_view text) {
  p.screen().Locate(row, column);
  p.screen().Write(text);
}

void WriteLineAt(Program& p, int row, int column, std::string_view text) {
  p.screen().Locate(row, column);
  p.screen().WriteLine(text);
}

void WriteAt(Program& p, ScreenPlace at, std::string_view text) { WriteAt(p, at.row, at.column, text); }

void WriteLineAt(Program& p, ScreenPlace at, std::string_view text) { WriteLineAt(p, at.row, at.column, text); }

void MoveTo(Program& p, ScreenPlace at) { p.screen().Locate(at.row, at.column); }

void ShowMessageAndWait(Program& p, int row, std::string_view text, int cursorColumn) {
  p.screen().Locate(row, 1);
  UseErrorColors(p);
  p.screen().Write(text);
  if (cursorColumn > 0) p.screen().Locate(row, cursorColumn);
  // Back to normal before the wait, so that ClearLine blanks the row without the error background.
  UseNormalColors(p);
  WaitForKey(p);
  ClearLine(p, row);
}

void ShowMessageAndWait(Program& p, int row, std::string_view text) {
  // A text of 20 characters puts the cursor at column 22; from 78 characters on it stays at 80.
  ShowMessageAndWait(p, row, text, std::min(int(text.size()) + 2, 80));
}

}  // namespace vrd
