// The label layouts the suite's data sets are made with, each written through the one builder.
#pragma once

#include "common/prescription_records.h"

namespace vrd::dataset {

// DATAINIT's new, empty set: six lines of 40 characters: R/X number and date, patient, drug
// and quantity, two direction lines, doctor and refills.
LabelLayout EmptySetLabelLayout();
// The tests' small set: five lines of 40 characters with most kinds of item on it.
LabelLayout SampleLabelLayout();
// The demo set: eight lines of 42 characters, three of them directions.
LabelLayout DemoLabelLayout();

}  // namespace vrd::dataset
