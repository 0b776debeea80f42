/*
 * Paints a prescription's values, its stored directions and its direction lines at fixed places.
 * Values go out in the input colours, and each public function leaves the normal colours set when
 * it ends. ShowPrescription also depends on where the cursor was left, because some texts continue
 * from the write before them, so its steps cannot be reordered freely.
 */
#include "labels/rx_screen.h"

#include "common/date_text.h"
#include "common/mask_format.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "labels/screen_places.h"

namespace vrd {

using namespace rxcopy;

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

void LabelThenValueAt(Program& p, ScreenPlace labelAt, const char* label, ScreenPlace valueAt,
                      const std::string& value) {
  WriteLineAt(p, labelAt, label);
  MoveTo(p, valueAt);
  Value(p, value, true);
}

}  // namespace

void ShowPrescription(Program& p, const PrescriptionRecord& rx, const std::string& patientName) {
  UseNormalColors(p);
  LabelAndValue(p, kPatientNameRow, "Patient Name    ", patientName);
  LabelAndValue(p, kDoctorNameRow, "Doctor's Name   ", Trim(rx.DoctorName));
  LabelAndValue(p, kDrugNameRow, "Drug Name       ", Trim(rx.DrugName));
  WriteAt(p, kStrengthAt, "STRENGTH: ");
  // Strength, unit of measure and unit cost share one row, so only the last of them ends the line;
  // a line end here would push the next label to the row below.
  Value(p, rx.Strength, false);
  p.screen().Write("  UNIT OF MEASURE: ");
  Value(p, rx.UnitOfMeasure, false);
  p.screen().Write("  UNIT COST: ");
  Value(p, Masked("###.###", rx.UnitCost), true);
  LabelThenValueAt(p, kAuthorizedRefillsAt, "AUTHORIZED REFILLS", kAuthorizedRefillsValueAt,
                   Masked("##", int(rx.AuthorizedRefills)));
  LabelThenValueAt(p, kCurrentRefillAt, "CURRENT REFILL", kCurrentRefillValueAt, Masked("##", int(rx.CurrentRefill)));
  LabelThenValueAt(p, kExpiryDateAt, "R/X EXP. DATE:", kExpiryDateValueAt, DateNumberToText(rx.ExpirationDate));
  // The line end after the expiry date left the cursor at column 1 of the row after it.
  p.screen().WriteLine("UNITS DISPENSED");
  MoveTo(p, kUnitsDispensedValueAt);
  Value(p, Masked("####", int(rx.UnitsDispensed)), true);
  LabelThenValueAt(p, kIssuedPriceAt, "ISSUED R/X PRICE ", kIssuedPriceValueAt, Masked("####.##", rx.IssuedPrice));
}

void ShowStoredDirections(Program& p, const std::string& directions) {
  constexpr size_t kPerRow = 64;
  WriteAt(p, kSigLabelAt, "SIG");
  UseInputColors(p);
  for (int row = kStoredDirectionsFirstRow; row <= kStoredDirectionsLastRow; ++row) {
    const size_t from = size_t(row - kStoredDirectionsFirstRow) * kPerRow;
    // Directions that fill fewer rows stop here, before substr is given a start past the end,
    // which would throw. With 100 characters the rows start at 0 and 64, and the third, at 128, is
    // not written.
    if (from >= directions.size()) break;
    // The last row takes all the text that remains, even beyond 64 characters, so the directions
    // are not cut here.
    const size_t n = row == kStoredDirectionsLastRow ? std::string::npos : kPerRow;
    WriteAt(p, row, kStoredDirectionsColumn, directions.substr(from, n));
  }
  UseNormalColors(p);
}

void ShowSigLines(Program& p, const std::vector<std::string>& lines) {
  UseNormalColors(p);
  const bool twoColumns = lines.size() >= 9;
  for (size_t i = 1; i <= lines.size(); ++i) {
    const int line = int(i);
    if (!twoColumns)
      WriteAt(p, kSigLinesRowBefore + line, kSigLineColumn, lines[i - 1]);
    else if (line <= kSigLeftLines)
      WriteAt(p, kSigLinesRowBefore + line, kSigLeftColumn, lines[i - 1]);
    else
      WriteAt(p, kSigLinesRowBefore + line - kSigLeftLines, kSigRightColumn, lines[i - 1]);
  }
}

}  // namespace vrd
