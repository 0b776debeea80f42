// What the prescription screen hands to the label printing: everything a label shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/prescription_records.h"

namespace vrd {

struct LabelData {
  PrescriptionRecord prescription;  // its own copies of the drug values are what is printed
  std::string issueDateText;        // MM-DD-YY
  PatientRecord patient;
  DoctorRecord doctor;  // after the name check: address and telephone possibly UNKNOWN
  std::array<uint8_t, 10> labelCodes{};
  LabelLayout layout;
  std::vector<std::string> sigLines;  // SigLineCountOf(layout) lines
};

}  // namespace vrd
