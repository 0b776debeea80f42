// The tables of an export: one for each kind of record of the data set, each row keeping the
// record number it came from, every field the record layouts name decoded as the programs
// decode it. The database and the CSV files have the same tables and columns.
#pragma once

#include <vector>

#include "export/export_table.h"

namespace vrd::exporting {

const TableShape& ParametersTable();
const TableShape& DrugsTable();
const TableShape& DrugIndexTable();
const TableShape& PatientsTable();
const TableShape& PatientIndexTable();
const TableShape& DoctorsTable();
const TableShape& SigAbbreviationsTable();
const TableShape& SigExtensionsTable();
const TableShape& LabelLayoutTable();
const TableShape& LabelPlacesTable();
const TableShape& RxIndexTable();
const TableShape& PrescriptionHeaderTable();
const TableShape& PrescriptionsTable();
const TableShape& DamageTable();

// Every table, in the order the export writes them.
std::vector<const TableShape*> AllTables();

}  // namespace vrd::exporting
