// The text fields of each kind of record, as the text test of common/text_fields.h looks at
// them: vrd-check and vrd-export take them from here, so that they judge the same bytes.
#pragma once

#include <cstdint>

#include "common/drug_record.h"
#include "common/prescription_records.h"
#include "common/text_fields.h"

namespace vrd::record_text {

// MarkUpType is left out of the drug's and the prescription's: every byte but "P" and "F" has its
// meaning there ("A").
inline constexpr TextSpan kDrug[] = {
    Text("DrugName", drug_field::DrugName), Text("Strength", drug_field::Strength),
    Text("UnitOfMeasure", drug_field::UnitOfMeasure), Text("DrugClass", drug_field::DrugClass),
    Text("Mfg", drug_field::Mfg)};

inline constexpr TextSpan kPrescription[] = {Text("DrugName", prescription_field::DrugName),
                                             Text("Strength", prescription_field::Strength),
                                             Text("UnitOfMeasure", prescription_field::UnitOfMeasure),
                                             Text("DoctorName", prescription_field::DoctorName),
                                             Text("PharmacistInitials", prescription_field::PharmacistInitials),
                                             Text("Sig", prescription_field::Sig),
                                             Text("Status", prescription_field::Status),
                                             Text("Mfg", prescription_field::Mfg)};

inline constexpr TextSpan kPatient[] = {Text("LastName", patient_field::LastName),
                                        Text("FirstName", patient_field::FirstName)};

inline constexpr TextSpan kDoctor[] = {
    Text("LastName", doctor_field::LastName),         Text("FirstName", doctor_field::FirstName),
    Text("AddressLine1", doctor_field::AddressLine1), Text("AddressLine2", doctor_field::AddressLine2),
    Text("Telephone", doctor_field::Telephone),       Text("RegistrationNumber", doctor_field::RegistrationNumber)};

inline constexpr TextSpan kSigDesc[] = {Text("Abbreviation", sig_desc_field::Abbreviation),
                                        Text("Expansion", sig_desc_field::Expansion)};

inline constexpr TextSpan kSigExt[] = {Text("SigText", sig_ext_field::SigText)};

// A prescription's text is looked at when the programs show it (a blank Status) or when a
// damaged Status (itself no text) hides it; a voided one is never shown.
inline bool PrescriptionTextLookedAt(uint8_t status) { return status == ' ' || IsUnwrittenTextByte(status); }

}  // namespace vrd::record_text
