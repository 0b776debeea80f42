// Printing a prescription's labels: the printer opened with its readiness probe, condensed
// print switched on and off around the run when the parameters ask for it, and LabelCount
// copies of the label's lines.
#pragma once

#include "common/program.h"
#include "labels/label_data.h"

namespace vrd {

// Prints the labels. A printer that fails after taking the probe (a jam, a closed spooler, a
// print command that reports failure or outlives the time limit), or one given up with Esc at
// the printer fault, is never taken for a printed label: row 23 says
// "Label printing failed: <reason>" in the error colours (going on over rows 24 and 25 when it
// is longer) and row 22 asks "Try printing again ?" (N preset); "Y" clears the rows and prints
// the whole run again from the probe, anything else (Esc included) leaves with the labels
// unprinted. Returns the outcome of the last attempt.
Status PrintLabels(Program& p, const LabelData& data);

}  // namespace vrd
