// The files a prescription leads to by number: PATINDEX.DAT with PATIENTS.DAT, DOCTORS.DAT,
// and the abbreviation table SIGDESC.DAT.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"
#include "datacheck/set_shape.h"

namespace vrd::check {

// Every PatientRecordNumber inside PATIENTS.DAT, and the record it names carrying that patient
// number (RXCOPY requires it). Sets shape->patientIndexRecords.
void CheckPatients(DataSet& set, Report& report, SetShape* shape);
// Sets shape->doctorRecords.
void CheckDoctors(DataSet& set, Report& report, SetShape* shape);
// The 70 records of the table and each one's two lengths within its field.
void CheckSigDesc(DataSet& set, Report& report);

}  // namespace vrd::check
