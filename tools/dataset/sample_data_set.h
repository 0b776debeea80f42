// A whole, valid set of the suite's data files from realistic sample data: drugs over many
// letters (names with an apostrophe, a blank and a hyphen in second place among them),
// prescriptions over several years with refills and voided fills, patients with their index,
// doctors, the 70 direction abbreviations and a label layout. More than 30 names begin with
// CE (the pick list's pages); the last two prescriptions are a doctor record whose name does
// not match the prescription's and a patient removed from the index. The same seed gives the
// same bytes.
#pragma once

#include <string>

#include "tools/dataset/prescription_files_builder.h"

namespace vrd::dataset {

struct SampleSize {
  int prescriptions = 5000;  // fills, refills and voided ones included
  int patients = 200;
  int doctors = 20;
  unsigned seed = 1989;
};

// File name -> bytes, DRUGS.DAT included.
DataFiles SampleDataSet(const SampleSize& size);

// The number of drugs in the sample drug file.
int SampleDrugCount();

}  // namespace vrd::dataset
