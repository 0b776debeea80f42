// The findings of vrd-check for the text fields of a record (common/text_fields.h finds them):
// one per record, with what the programs make of such text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/text_fields.h"
#include "datacheck/check_report.h"

namespace vrd::check {

// How the programs use a file's text, for the effect of a finding: "RXCOPY shows them and
// prints them on the labels".
struct TextUse {
  const char* file;
  const char* shown;
};

// Adds one finding for the record when any of its fields holds such bytes: kind "text-zeroed"
// (every such byte is 0), "text-erased" (every such byte is 255) or "text-control", naming the
// fields and what they hold. hidden, when not empty, is the effect instead of the use's.
void ReportUnwrittenText(Report& report, const TextUse& use, int64_t record, const uint8_t* bytes,
                         std::span<const TextSpan> fields, const std::string& hidden = "");

}  // namespace vrd::check
