// The field editor on arbitrary key sequences, field kinds, places and widths: it never leaves
// its width (the text is exactly the field's width whether the field ends or the keys run out),
// ends only with one of its four results, and keeps the grid's cursor on the screen.
// Input: kind, row, column, width (signed), text length, the text, then keys as byte pairs
// (flags, code): flag bit 0 makes the key an extended one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/field_editor.h"
#include "fuzz/memory_file.h"
#include "host/scripted_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  if (size < 5) return 0;
  static ScriptedHost* host = new ScriptedHost();  // one temporary folder for the whole run
  const FieldKind kind = FieldKind(data[0] % 4);
  const int row = data[1] % 27;
  const int column = data[2] % 83;
  const int width = int(int8_t(data[3]));
  size_t at = 5;
  const size_t textLength = std::min<size_t>(data[4], size - at);
  std::string text(reinterpret_cast<const char*>(data + at), textLength);
  at += textLength;
  for (; at + 1 < size; at += 2) host->Press(Key{(data[at] & 1) != 0, data[at + 1]});

  Program p(*host);
  p.colors.InputColors = {int16_t(data[0] >> 4), int16_t(data[2] >> 4)};
  const size_t expected = size_t(std::max(1, width));
  try {
    const FieldResult result = EditField(p, row, column, kind, text, width);
    Require(result >= ResultAccepted && result <= ResultEscape, "one of the four results");
  } catch (const ScriptExhausted&) {
  }
  Require(text.size() == expected, "the text keeps the field's width");
  Require(host->screen().row() >= 1 && host->screen().row() <= kScreenRows, "cursor row on the screen");
  Require(host->screen().column() >= 1 && host->screen().column() <= kScreenColumns, "cursor column on the screen");
  while (host->keysLeft() > 0) host->ReadKey();
  return 0;
}
