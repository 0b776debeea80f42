/*
 * Paints the parameter screen and gives the text and colour behind each field number.
 * ParameterScreen draws the labels first and then the values, which PaintValues takes from
 * ShownValue, the same text that editing starts from. The colours are read from the program's
 * ActiveColors, not from the record, so a colour just chosen shows at the next paint. For the
 * length of a paint a guard object holds black backgrounds as 0.
 */
#include "setup/parameter_screen.h"

#include "common/mask_format.h"
#include "common/screen_kit.h"
#include "setup/field_places.h"

namespace vrd {

namespace {

void UseLabelColors(Program& p, LabelColors colors) {
  switch (colors) {
    case LabelColors::kTitle: UseTitleColors(p); break;
    case LabelColors::kNormal: UseNormalColors(p); break;
    case LabelColors::kInput: UseInputColors(p); break;
    case LabelColors::kError: UseErrorColors(p); break;
  }
}

// SETTINGS counts black as background 8 so that every choice is a number from 1; the screen
// is painted with it as 0, the PC's black, and it is 8 again once the paint is done.
class BlackBackgroundsAsZero final {
 public:
  explicit BlackBackgroundsAsZero(ActiveColors& colors) : colors_(colors) {
    for (ColorScheme* c : Schemes())
      if (c->background == 8) c->background = 0;
  }
  // Turns each background of 0 into 8, not just those the constructor changed, so no scheme leaves
  // a paint with a 0.
  ~BlackBackgroundsAsZero() {
    for (ColorScheme* c : Schemes())
      if (c->background == 0) c->background = 8;
  }
  BlackBackgroundsAsZero(const BlackBackgroundsAsZero&) = delete;
  BlackBackgroundsAsZero& operator=(const BlackBackgroundsAsZero&) = delete;

 private:
  std::array<ColorScheme*, 4> Schemes() {
    return {&colors_.TitleColors, &colors_.NormalColors, &colors_.InputColors, &colors_.ErrorColors};
  }
  ActiveColors& colors_;
};

void PaintValues(SettingsSession& s) {
  for (int field = 1; field <= kFieldCount; ++field) {
    const FieldPlace& place = PlaceOf(field);
    UseInputColors(s.p);
    WriteAt(s.p, place.row, place.column, ShownValue(s, field));
  }
  // The service date is shown only: it is set by the save.
  UseNormalColors(s.p);
  WriteAt(s.p, kServiceDateAt, s.p.parameters.ServiceDate);
}

}  // namespace

int16_t& ColorOfField(ActiveColors& c, int field) {
  switch (field) {
    case 3: return c.TitleColors.foreground;
    case 4: return c.TitleColors.background;
    case 5: return c.NormalColors.foreground;
    case 6: return c.NormalColors.background;
    case 7: return c.InputColors.foreground;
    case 8: return c.InputColors.background;
    case 9: return c.ErrorColors.foreground;
    // Takes field 10 and also any number outside 3 to 10, so a caller has to ask IsColorField
    // first, as ShownValue does.
    default: return c.ErrorColors.background;
  }
}

std::string ShownValue(SettingsSession& s, int field) {
  const ParameterRecord& r = s.p.parameters;
  const FieldPlace& place = PlaceOf(field);
  if (IsColorField(field)) {
    const int colour = ColorOfField(s.p.colors, field);
    // While a paint runs black is held as 0, and at other times as 8; both are shown as 8. A
    // foreground of 0 stays 0.
    return Masked(place.mask, IsBackgroundField(field) && colour == 0 ? 8 : colour);
  }
  switch (field) {
    case 1: return s.edit.dataDirectoryText;
    case 2: return s.edit.programDirectoryText;
    case kLastRxField: return Masked(place.mask, int(r.LastRxNumber));
    case kLabelCountField: return Masked(place.mask, int(r.LabelCount));
    case kFeeField: return Masked(place.mask, r.ProfessionalFee);
    case kCondensedField: return std::string(1, r.CondensedLabels);
    default: return std::string(1, r.AlphaRefill);
  }
}

void ParameterScreen(SettingsSession& s) {
  Program& p = s.p;
  // Has to stand before the first colour is used. It lives until the function returns, so the
  // closing UseNormalColors still sees black as 0.
  BlackBackgroundsAsZero black(p.colors);
  UseTitleColors(p);
  MoveTo(p, kTitleAt);
  p.screen().SetCursorVisible(true);
  p.screen().Write(" VRD USER SELECTED PARAMETERS ");
  for (const ScreenLabel& label : kScreenLabels) {
    UseLabelColors(p, label.colors);
    WriteAt(p, label.row, label.column, label.text);
  }
  PaintValues(s);
  UseNormalColors(p);
}

void DrawColorSamples(Program& p) {
  Screen& screen = p.screen();
  screen.Locate(kForegroundSamplesAt.row, kForegroundSamplesAt.column);
  for (int fg = 1; fg <= 15; ++fg) {
    screen.SetColors(fg, 0);
    screen.Write("\xdb\xdb\xdb");
  }
  screen.Locate(kBackgroundSamplesAt.row, kBackgroundSamplesAt.column);
  for (int bg = 1; bg <= 8; ++bg) {
    // Samples 1 to 7 use their own number and the eighth is painted with 0, black. At three blanks
    // each the row takes 24 columns, against 45 for the fifteen foregrounds.
    screen.SetColors(0, bg == 8 ? 0 : bg);
    screen.Write("   ");
  }
  UseNormalColors(p);
}

}  // namespace vrd
