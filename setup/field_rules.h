// The checks of the parameter fields, apart from the screen: what a keyed directory, colour
// or fee comes to.
#pragma once

#include <optional>
#include <string>

#include "common/program.h"

namespace vrd {

// A keyed directory (20 characters) as it is kept: blanked, it is the working text again; it
// gets its closing "\" when it has room for one. Nothing when it is refused: fewer than two
// characters, twenty without a closing "\", or a control byte (one a damaged SETTINGS.DAT gave).
std::optional<std::string> DirectoryRule(const std::string& edited, const std::string& working);

// The colour a keyed colour text stands for: through "##", read and rounded; an empty field,
// "0" or a lone minus gives the current colour.
int KeyedColor(const std::string& edited, int current);

// Whether a colour may be taken for the field (3 to 10): a foreground 1 to 15, a background 1
// to 8 that differs from its scheme's foreground.
bool ColorAcceptable(const ActiveColors& colors, int field, int colour);

// The field's refusal message: one line for a foreground, two for a background.
struct ColorMessage {
  const char* first;
  const char* second;  // nullptr for a foreground
};
ColorMessage ColorMessageOf(int field);

// The fee that a text shown through "###.##" stands for, as a single-precision value: the
// nearest to the decimal shown, 0 when the mask overflowed, never a negative zero.
float FeeOfMaskedText(const std::string& masked);

// A whole number shown through its mask, as stored (a lone minus is 0).
int WholeOfMaskedText(const std::string& masked);

}  // namespace vrd
