/*
 * Defines the column layout of the tables an export writes, and their order. Each shape is a
 * static inside its function, built on the first call and handed out by reference, so the pointers
 * AllTables gathers stay valid and name the same objects on later calls. A row carries values
 * without names, so the order of the columns here is a contract with the code that fills the rows:
 * a column added, moved or dropped needs the same change there.
 */
#include "export/export_schema.h"

namespace vrd::exporting {

namespace {

Column I(std::string name) { return {std::move(name), ColumnType::kInteger, ""}; }
Column T(std::string name) { return {std::move(name), ColumnType::kText, ""}; }
// An integer that names a row of another table: set only where the number is in range.
Column Ref(std::string name, std::string table) { return {std::move(name), ColumnType::kInteger, table + "(record)"}; }

}  // namespace

// The fee has a text column for its exact digits and an integer one for sums: a fee of 3.5 is 350
// in cents.
const TableShape& ParametersTable() {
  static const TableShape t{"parameters",
                            {I("record"), T("data_directory"), T("program_directory"), I("title_foreground"),
                             I("title_background"), I("normal_foreground"), I("normal_background"),
                             I("input_foreground"), I("input_background"), I("error_foreground"),
                             I("error_background"), I("last_rx_number"), T("service_date"), T("service_date_text"),
                             T("professional_fee"), I("professional_fee_cents"), I("label_count"),
                             T("condensed_labels"), T("alpha_refill"), I("record_version")},
                            {}};
  return t;
}

// next_drug is a plain integer rather than a Ref, so a link that leads to no row can still be
// exported as it stands. drug_name is the one column here with an index besides the key.
const TableShape& DrugsTable() {
  static const TableShape t{
      "drugs",
      {I("record"), I("next_drug"), T("drug_name"), I("ndc"), T("strength"), T("unit_of_measure"), T("unit_cost"),
       I("unit_cost_e4"), T("drug_class"), I("maximum_refills"), I("quantity_on_hand"), T("mark_up"),
       T("mark_up_type"), T("mfg"), I("label_code_1"), I("label_code_2"), I("label_code_3"), I("label_code_4"),
       I("label_code_5"), I("label_code_6"), I("label_code_7"), I("label_code_8"), I("label_code_9"),
       I("label_code_10")},
      {"drug_name"}};
  return t;
}

// The key is entry, not record, so Ref cannot point at this table: it builds "drugs(record)" and
// needs a record column in its target. first_drug has no foreign key, while first_drug_record has
// one and stays NULL when the number is out of range.
const TableShape& DrugIndexTable() {
  static const TableShape t{
      "drug_index",
      {I("entry"), I("index_record"), T("letter"), I("slot"), I("first_drug"), Ref("first_drug_record", "drugs")},
      {}};
  return t;
}

const TableShape& PatientsTable() {
  static const TableShape t{"patients", {I("record"), I("patient_number"), T("last_name"), T("first_name")}, {}};
  return t;
}

// Two columns again for one link: a damaged number stays visible in patient_record_number while
// patient_record is NULL, which a foreign key accepts.
const TableShape& PatientIndexTable() {
  static const TableShape t{
      "patient_index", {I("record"), I("patient_record_number"), Ref("patient_record", "patients")}, {}};
  return t;
}

const TableShape& DoctorsTable() {
  static const TableShape t{"doctors",
                            {I("record"), T("last_name"), T("first_name"), T("address_line_1"), T("address_line_2"),
                             T("telephone"), T("registration_number")},
                            {}};
  return t;
}

const TableShape& SigAbbreviationsTable() {
  static const TableShape t{"sig_abbreviations",
                            {I("record"), T("abbreviation"), I("abbreviation_length"), T("expansion"),
                             I("expansion_length"), T("term"), T("words")},
                            {}};
  return t;
}

const TableShape& SigExtensionsTable() {
  static const TableShape t{"sig_extensions", {I("record"), I("next_extension"), T("sig_text")}, {}};
  return t;
}

const TableShape& LabelLayoutTable() {
  static const TableShape t{"label_layout",
                            {I("record"), I("lines_per_label"), I("label_width"), I("sig_first_line"),
                             I("sig_column"), I("sig_width"), I("sig_line_count")},
                            {}};
  return t;
}

const TableShape& LabelPlacesTable() {
  static const TableShape t{
      "label_places", {I("place"), T("item"), I("copy"), I("line"), I("start_column"), I("length")}, {}};
  return t;
}

// first_record refers to prescriptions, which AllTables lists after this table.
const TableShape& RxIndexTable() {
  static const TableShape t{"rx_index", {I("bucket"), I("first_in_chain"), Ref("first_record", "prescriptions")}, {}};
  return t;
}

// next_free_record has no foreign key, so it may hold a number that no row of prescriptions has.
const TableShape& PrescriptionHeaderTable() {
  static const TableShape t{"prescription_header", {I("record"), I("next_free_record")}, {}};
  return t;
}

// The patient, drug and doctor links each pair a plain number with a Ref column. The names in
// indexed must match column names exactly, as nothing here checks them.
const TableShape& PrescriptionsTable() {
  static const TableShape t{
      "prescriptions",
      {I("record"),
       I("rx_number"),
       I("next_in_chain"),
       I("patient_number"),
       Ref("patient_record", "patients"),
       I("authorized_refills"),
       I("current_refill"),
       T("issue_date"),
       I("issue_date_number"),
       T("expiration_date"),
       I("expiration_date_number"),
       T("drug_name"),
       I("drug_number"),
       Ref("drug_record", "drugs"),
       T("strength"),
       T("unit_of_measure"),
       T("unit_cost"),
       I("unit_cost_e4"),
       I("units_dispensed"),
       T("mark_up_type"),
       T("mark_up"),
       T("issued_price"),
       I("issued_price_cents"),
       T("doctor_name"),
       I("doctor_number"),
       Ref("doctor_record", "doctors"),
       I("doctor_name_matches"),
       T("pharmacist_initials"),
       T("sig"),
       I("sig_extension"),
       T("directions"),
       T("directions_expanded"),
       T("status"),
       I("voided"),
       T("mfg")},
      {"rx_number", "drug_name", "issue_date"}};
  return t;
}

const TableShape& DamageTable() {
  static const TableShape t{"damage", {I("entry"), T("file"), I("record"), T("field"), T("problem")}, {}};
  return t;
}

// Tables referred to come before those that refer to them, except that rx_index precedes
// prescriptions. A writer that enforces foreign keys must therefore not expect the target row to
// be there when a row of rx_index arrives. damage stands last because reading the other tables can
// still add lines to it.
std::vector<const TableShape*> AllTables() {
  return {&ParametersTable(),     &DrugsTable(),       &DrugIndexTable(),         &PatientsTable(),
          &PatientIndexTable(),   &DoctorsTable(),     &SigAbbreviationsTable(),  &SigExtensionsTable(),
          &LabelLayoutTable(),    &LabelPlacesTable(), &RxIndexTable(),           &PrescriptionHeaderTable(),
          &PrescriptionsTable(),  &DamageTable()};
}

}  // namespace vrd::exporting
