/*
 * Draws a prescription on the screen: its fields on rows 2 to 8, the stored directions from row 9
 * and the separate direction lines from row 13. The helpers switch to the input colours for a
 * value and back afterwards, so the next label comes out in normal colours. Some writes carry on
 * from where the cursor was left, so the order of the calls in ShowPrescription matters.
 */
#include "labels/rx_screen.h"

#include "common/date_text.h"
#include "common/mask_format.h"
#include "common/screen_kit.h"
#include "common/text.h"

namespace vrd {

namespace {

// A value in the input colours, then back to the normal ones.
void Value(Program& p, const std::string& text, bool lineEnd) {
  UseInputColors(p);
  if (lineEnd)
    p.screen().WriteLine(text);
  else
    p.screen().Write(text);
  UseNormalColors(p);
}

void LabelAndValue(Program& p, int row, const char* label, const std::string& value) {
  WriteAt(p, row, 1, label);
  Value(p, value, true);
}

void LabelThenValueAt(Program& p, int row, int column, const char* label, int valueColumn, const std::string& value) {
  WriteLineAt(p, row, column, label);
  p.screen().Locate(row, valueColumn);
  Value(p, value, true);
}

}  // namespace

void ShowPrescription(Program& p, const PrescriptionRecord& rx, const std::string& patientName) {
  UseNormalColors(p);
  LabelAndValue(p, 2, "Patient Name    ", patientName);
  LabelAndValue(p, 3, "Doctor's Name   ", Trim(rx.DoctorName));
  LabelAndValue(p, 4, "Drug Name       ", Trim(rx.DrugName));
  WriteAt(p, 5, 7, "STRENGTH: ");
  Value(p, rx.Strength, false);
  p.screen().Write("  UNIT OF MEASURE: ");
  Value(p, rx.UnitOfMeasure, false);
  p.screen().Write("  UNIT COST: ");
  Value(p, Masked("###.###", rx.UnitCost), true);
  LabelThenValueAt(p, 7, 1, "AUTHORIZED REFILLS", 21, Masked("##", int(rx.AuthorizedRefills)));
  LabelThenValueAt(p, 7, 31, "CURRENT REFILL", 47, Masked("##", int(rx.CurrentRefill)));
  LabelThenValueAt(p, 7, 52, "R/X EXP. DATE:", 68, DateNumberToText(rx.ExpirationDate));
  // The line end after the expiry date left the cursor at row 8, column 1.
  p.screen().WriteLine("UNITS DISPENSED");
  p.screen().Locate(8, 17);
  Value(p, Masked("####", int(rx.UnitsDispensed)), true);
  LabelThenValueAt(p, 8, 44, "ISSUED R/X PRICE ", 62, Masked("####.##", rx.IssuedPrice));
}

void ShowStoredDirections(Program& p, const std::string& directions) {
  constexpr size_t kPerRow = 64;
  WriteAt(p, 9, 7, "SIG");
  UseInputColors(p);
  for (int row = 10; row <= 12; ++row) {
    const size_t from = size_t(row - 10) * kPerRow;
    // Stopping here also keeps substr from a start beyond the end, which would throw.
    if (from >= directions.size()) break;
    // The last row takes all that remains: 200 characters put 64 on row 10, 64 on row 11 and 72 on
    // row 12.
    const size_t n = row == 12 ? std::string::npos : kPerRow;
    WriteAt(p, row, 7, directions.substr(from, n));
  }
  UseNormalColors(p);
}

void ShowSigLines(Program& p, const std::vector<std::string>& lines) {
  UseNormalColors(p);
  const bool twoColumns = lines.size() >= 9;
  for (size_t i = 1; i <= lines.size(); ++i) {
    const int line = int(i);
    if (!twoColumns)
      WriteAt(p, 12 + line, 20, lines[i - 1]);
    else if (line <= 8)
      WriteAt(p, 12 + line, 3, lines[i - 1]);
    else
      WriteAt(p, line + 4, 43, lines[i - 1]);
  }
}

}  // namespace vrd
