#include "datacheck/data_check.h"

#include "datacheck/drug_check.h"
#include "datacheck/label_check.h"
#include "datacheck/leftovers_check.h"
#include "datacheck/prescription_check.h"
#include "datacheck/settings_check.h"
#include "datacheck/side_files_check.h"
#include "datacheck/sig_ext_check.h"
#include "datacheck/tran_file_check.h"

namespace vrd::check {

void CheckDataSet(DataSet& set, Report& report) {
  // The report lists the files in this order, whatever order they are checked in.
  if (!set.settingsPath().empty()) report.AddFile("SETTINGS.DAT");
  for (const char* name : {"DRUGS.DAT", "RXINDEX.DAT", "PRESFILE.DAT", "PATINDEX.DAT", "PATIENTS.DAT", "DOCTORS.DAT",
                           "SIGDESC.DAT", "SIGEXT.DAT", "LABEL.DAT", "TRANFILE.DAT"})
    report.AddFile(name);
  // Leftovers of a replacement are listed after the files, as they are found.
  CheckLeftovers(set, report);
  CheckSettings(set, report);
  SetShape shape;
  shape.highestDrug = CheckDrugFile(set, report);
  CheckPatients(set, report, &shape);
  CheckDoctors(set, report, &shape);
  CheckSigDesc(set, report);
  SigExtCheck sigExt;
  sigExt.Begin(set, report);
  CheckPrescriptions(set, report, shape, sigExt);
  sigExt.Finish(report);
  CheckLabelLayout(set, report);
  CheckTranFile(set, report);
}

}  // namespace vrd::check
