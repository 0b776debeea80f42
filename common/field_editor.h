// The field editor: every value a user keys goes through EditField. It shows a fixed-width
// field, lets the user type, overwrite, insert and delete in it, filters characters by the
// field's kind, and reports in FieldResult which key ended it.
#pragma once

#include <string>

#include "common/program.h"
#include "common/screen_place.h"

namespace vrd {

// Edits text (in and out: exactly width characters on return, blank-padded, neither trimmed
// nor aligned) at (row, column). Returns which key ended it. Afterwards the current
// colours are the normal colours and the field is shown in the input colours.
FieldResult EditField(Program& p, int row, int column, FieldKind kind, std::string& text, int width);
// The same at a named place.
inline FieldResult EditField(Program& p, ScreenPlace at, FieldKind kind, std::string& text, int width) {
  return EditField(p, at.row, at.column, kind, text, width);
}

}  // namespace vrd
