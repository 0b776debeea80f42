#include "setup/field_walk.h"

#include <algorithm>

#include "common/field_editor.h"
#include "common/mask_format.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "setup/field_places.h"
#include "setup/field_rules.h"
#include "setup/parameter_screen.h"

namespace vrd {

namespace {

struct Edited {
  std::string text;
  FieldResult result;
};

// Edits a field with its starting value; gives the edited text and how the field was ended.
Edited Edit(SettingsSession& s, int field) {
  const FieldPlace& place = PlaceOf(field);
  Edited edited{ShownValue(s, field), ResultAccepted};
  edited.result = EditField(s.p, place.row, place.column, place.kind, edited.text, place.width);
  return edited;
}

void ShowInField(SettingsSession& s, int field, const std::string& text) {
  const FieldPlace& place = PlaceOf(field);
  UseInputColors(s.p);
  WriteAt(s.p, place.row, place.column, text);
  UseNormalColors(s.p);
}

void ShowRefusal(Program& p, const char* first, const char* second) {
  UseErrorColors(p);
  WriteLineAt(p, kMessageRow, 1, first);
  if (second) WriteLineAt(p, kSecondMessageRow, 1, second);
  UseNormalColors(p);
}

// Each field's editing gives how its last edit was ended.

// Fields 1 and 2: edited until the directory passes; it is kept in the working text.
FieldResult EditDirectory(SettingsSession& s, int field) {
  std::string& working = field == 1 ? s.edit.dataDirectoryText : s.edit.programDirectoryText;
  for (;;) {
    const Edited edited = Edit(s, field);
    const std::optional<std::string> kept = DirectoryRule(edited.text, working);
    if (kept) {
      working = *kept;
      ShowInField(s, field, working);
      ClearLine(s.p, kMessageRow);
      return edited.result;
    }
    ShowRefusal(s.p,
                field == 1 ? "DATA DIRECTORY MUST BE A VALID DIRECTORY NAME 3 TO 20 CHARACTERS LONG"
                           : "PROGRAM DIRECTORY MUST BE A VALID DIRECTORY NAME 3 TO 20 CHARACTERS LONG",
                nullptr);
  }
}

// Fields 3 to 10: edited until the colour passes; the screen is then painted in it at once.
FieldResult EditColor(SettingsSession& s, int field) {
  int16_t& colour = ColorOfField(s.p.colors, field);
  for (;;) {
    const Edited edited = Edit(s, field);
    const int v = KeyedColor(edited.text, colour);
    if (ColorAcceptable(s.p.colors, field, v)) {
      colour = int16_t(v);
      ParameterScreen(s);
      ClearLine(s.p, kMessageRow);
      if (IsBackgroundField(field)) ClearLine(s.p, kSecondMessageRow);
      return edited.result;
    }
    const ColorMessage m = ColorMessageOf(field);
    ShowRefusal(s.p, m.first, m.second);
  }
}

// Fields 11 to 13: the keyed text through the mask again, shown and stored as the mask shows it.
// Only a number too wide for its mask (written by another program) is kept when its field is
// walked past unchanged: it shows as stars, and walking past it must not turn it into 0. Any
// other number is stored as its mask shows it, so a fee of 4.255 becomes 4.25.
FieldResult EditNumber(SettingsSession& s, int field) {
  const std::string before = ShownValue(s, field);
  const Edited edited = Edit(s, field);
  const bool overflowed = before.find('*') != std::string::npos;
  if (overflowed && edited.text == PadRight(before, size_t(PlaceOf(field).width))) return edited.result;
  const std::string shown = FormatMask(PlaceOf(field).mask, edited.text);
  ShowInField(s, field, shown);
  ParameterRecord& r = s.p.parameters;
  if (field == kLastRxField) r.LastRxNumber = WholeOfMaskedText(shown);
  if (field == kLabelCountField) r.LabelCount = int16_t(WholeOfMaskedText(shown));
  if (field == kFeeField) r.ProfessionalFee = FeeOfMaskedText(shown);
  return edited.result;
}

// A label option is "Y" or "N": a field rubbed out with Delete counts as "N".
char YesNoOf(const std::string& text) { return text == "Y" ? 'Y' : 'N'; }

// Switching the alphabetic refill on needs a matching label layout: the user is told, and the
// layout program follows the save.
void RefillRule(SettingsSession& s, char answer) {
  if (s.p.parameters.AlphaRefill == 'Y' || answer != 'Y') return;
  UseErrorColors(s.p);
  WriteAt(s.p, kMessageRow, 1, "YOU MUST ALSO CHANGE YOUR LABEL LAYOUT TO USE THIS OPTION - PRESS ANY KEY ");
  WaitForKey(s.p);
  UseNormalColors(s.p);
  ClearLine(s.p, kMessageRow);
  s.RunLayoutAfterSave = true;
}

FieldResult EditOption(SettingsSession& s, int field) {
  const Edited edited = Edit(s, field);
  const char answer = YesNoOf(edited.text);
  ShowInField(s, field, std::string(1, answer));
  if (field == kCondensedField) {
    s.p.parameters.CondensedLabels = answer;
  } else {
    RefillRule(s, answer);
    s.p.parameters.AlphaRefill = answer;
  }
  return edited.result;
}

FieldResult EditOneField(SettingsSession& s, int field) {
  if (field <= 2) return EditDirectory(s, field);
  if (IsColorField(field)) return EditColor(s, field);
  if (field <= kFeeField) return EditNumber(s, field);
  return EditOption(s, field);
}

}  // namespace

WalkEnd WalkFields(SettingsSession& s, int startField) {
  int field = startField;
  for (;;) {
    switch (EditOneField(s, field)) {
      case ResultAccepted:
        if (field == kFieldCount) return WalkEnd::kConfirm;
        ++field;
        break;
      case ResultUp: field = std::max(1, field - 1); break;
      case ResultDown: return WalkEnd::kConfirm;
      case ResultEscape: return WalkEnd::kLeave;
    }
  }
}

}  // namespace vrd
