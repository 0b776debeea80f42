// The prescription screen: rows 2 to 8 with the prescription, its patient and its drug, the
// stored directions on rows 10 to 12 and the expanded direction lines below them.
#pragma once

#include <string>
#include <vector>

#include "common/prescription_records.h"
#include "common/program.h"

namespace vrd {

// Rows 2 to 8 (after the title has been shown again); patientName is the screen form.
void ShowPrescription(Program& p, const PrescriptionRecord& rx, const std::string& patientName);
// "SIG" at row 9, column 7 and the directions, 64 characters a row from row 10, column 7;
// what lies beyond 128 characters all goes on row 12.
void ShowStoredDirections(Program& p, const std::string& directions);
// The expanded lines: at column 20 from row 13 when there are fewer than 9, else lines 1 to 8
// at column 3 of rows 13 to 20 and the others at column 43 from row 13.
void ShowSigLines(Program& p, const std::vector<std::string>& lines);

}  // namespace vrd
