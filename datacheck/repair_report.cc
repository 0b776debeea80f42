/*
 * Writes the outcome of a repair as text or as one JSON object a line, both from the same sources:
 * the lines in done and what the check of the copy left in copyCheck.
 */
#include "datacheck/repair_report.h"

namespace vrd::check {

void WriteRepairText(std::ostream& out, const std::string& folder, const std::vector<std::string>& done,
                     const Report& copyCheck) {
  out << "\nRepaired copy in " << folder << "\n";
  if (done.empty()) out << "  nothing needed rebuilding: the files are copied as they were\n";
  for (const std::string& line : done) out << "  mended: " << line << "\n";
  if (copyCheck.problems() == 0) {
    out << "A check of the copy finds no problem.\n";
    return;
  }
  out << "Not mended (a check of the copy still finds " << copyCheck.problems()
      << (copyCheck.problems() == 1 ? " problem" : " problems") << "):\n";
  // Record 0 stands for the whole file, and an empty field name drops out with its comma.
  for (const Finding& f : copyCheck.Findings())
    out << "  " << f.file << " " << (f.record > 0 ? "record " + std::to_string(f.record) : std::string("whole file"))
        << (f.field.empty() ? "" : ", " + f.field) << ": " << f.what << " - " << f.effect << "\n";
}

void WriteRepairJson(std::ostream& out, const std::string& folder, const std::vector<std::string>& done,
                     const Report& copyCheck) {
  for (const std::string& line : done) out << "{\"mended\":" << JsonText(line) << "}\n";
  for (const Finding& f : copyCheck.Findings()) out << "{\"not_mended\":" << FindingJson(f) << "}\n";
  // The closing line is written even when no line precedes it. Two things mended and one problem
  // left give mended 2 and not_mended 1.
  out << "{\"repair\":{\"folder\":" << JsonText(folder) << ",\"mended\":" << done.size()
      << ",\"not_mended\":" << copyCheck.problems() << "}}\n";
}

}  // namespace vrd::check
