/*
 * Turns what FindUnwrittenText finds in a record into at most one finding, whose effect is the
 * caller's hidden text or, where that is empty, the file's use with an ending chosen by kind.
 */
#include "datacheck/text_fields.h"

namespace vrd::check {

void ReportUnwrittenText(Report& report, const TextUse& use, int64_t record, const uint8_t* bytes,
                         std::span<const TextSpan> fields, const std::string& hidden) {
  const std::optional<UnwrittenText> found = FindUnwrittenText(bytes, fields);
  if (!found) return;
  const bool zero = found->kind == "text-zeroed", erased = found->kind == "text-erased";
  std::string effect = hidden;
  if (effect.empty())
    effect = std::string(use.shown) +
             (zero     ? " as blanks: what the fields held is lost"
              : erased ? " as blanks (character 255): what the fields held is lost"
                       : ", each such byte as a code-page symbol on the screen and as a blank on paper");
  // Only finds that are not lost() get the added note about the bytes.
  report.Add({use.file, record, found->fields, found->kind,
              found->what + (found->lost() ? "" : " (bytes the suite never writes in text)"), effect});
}

}  // namespace vrd::check
