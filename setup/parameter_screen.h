// The one screen of SETTINGS: every parameter with its label, repainted whole whenever a
// colour changes so that the new colours can be judged at once.
#pragma once

#include <string>

#include "setup/settings_session.h"

namespace vrd {

// Paints the labels (each scheme's labels in its own colours) and the current values; ends in
// the normal colours. A black background (8 while SETTINGS runs) is painted as 0 and shown as 8.
void ParameterScreen(SettingsSession& s);

// Row 23: a sample of each foreground (three full blocks on black) and of each background
// (three blanks), under the numbers of row 22. Drawn once, at the start.
void DrawColorSamples(Program& p);

// The 16-bit colour fields of ActiveColors in field order: title fg, title bg, normal fg, ...
int16_t& ColorOfField(ActiveColors& colors, int field);

}  // namespace vrd

namespace vrd {

// The value of a field as the screen shows it and as its editing starts: the working
// directory texts, the colours through "##" (a black background as 8), the numbers through
// their masks, the label options as stored.
std::string ShownValue(SettingsSession& s, int field);

}  // namespace vrd
