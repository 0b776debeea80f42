#include "datacheck/data_check.h"

#include "datacheck/drug_check.h"

namespace vrd::check {

void CheckDataSet(DataSet& set, Report& report) {
  CheckDrugFile(set, report);
}

}  // namespace vrd::check
