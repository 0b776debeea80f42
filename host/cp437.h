// Code page 437, the PC's character set, on a modern terminal: every byte of the suite's text
// (control bytes included) has a glyph. The terminal host shows the Unicode form of that glyph
// on a UTF-8 terminal and a plain ASCII stand-in elsewhere, so that no byte from a data file
// ever reaches the terminal as a control.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vrd {

// The Unicode code point of the glyph of byte b (0 and 255 show as blanks).
char32_t Cp437Glyph(uint8_t b);

// Appends the glyph of byte b to out as UTF-8: for the printer reader's text, the journal and
// the export, which all show data bytes as the terminal does.
void AppendGlyphUtf8(uint8_t b, std::string& out);
std::string GlyphUtf8(uint8_t b);

// A printable ASCII character (32-126) that stands for the glyph of byte b.
char Cp437Ascii(uint8_t b);

// The byte whose glyph is code point u, for characters typed on the keyboard; nothing when the
// code page has no such glyph. Printable ASCII maps to itself; controls are not glyphs here.
std::optional<uint8_t> Cp437FromUnicode(char32_t u);

// Whether the current locale's code set is UTF-8 (call after setlocale). Decides between the
// glyphs and the ASCII stand-ins.
bool LocaleIsUtf8();

}  // namespace vrd
