// Writes a small sample DRUGS.DAT to the path given: a dozen drugs over several letters, for
// trying the programs out and for the terminal tests. With a second path it also writes a
// SETTINGS.DAT holding the values of a new parameter file (data in C:\VRD\DAT\, programs in
// C:\VRD\).
#include <cstdio>
#include <iostream>
#include <optional>

#include "common/command_line.h"
#include "common/parameter_record.h"
#include "host/host_paths.h"
#include "tools/dataset/drug_file_builder.h"

namespace {

// The position in this list sets the record number: the first drug is record 28 and the twelfth is
// 39, so an insertion in the middle renumbers the drugs after it. The list need not be in name
// order, since the builder chains the names itself. Values follow the order of DrugSpec's members,
// and label codes not given stay 0.
std::vector<vrd::dataset::DrugSpec> SampleDrugs() {
  using vrd::dataset::DrugSpec;
  std::vector<DrugSpec> d;
  d.push_back({"AMOXICILLIN 250MG", 93310705, "250MG", "CAP", 0.125f, 'L', 5, 500, 40, "TEV", 'P', {1, 3}});
  d.push_back({"AMOXICILLIN 500MG", 93310905, "500MG", "CAP", 0.2f, 'L', 5, 300, 40, "TEV", 'P', {1, 3}});
  d.push_back({"AMPICILLIN 250MG", 781202301, "250MG", "CAP", 0.15f, 'L', 3, 100, 2.5f, "SAN", 'F', {1}});
  d.push_back({"ATENOLOL 50MG", 378021801, "50MG", "TAB", 0.0825f, 'L', 11, 1000, 0, "MYL", 'A', {}});
  // The second character is a hyphen, so this name needs an index slot other than a letter's. It
  // also sorts before the names above it, so its chain order differs from its record order.
  d.push_back({"A-HYDROCORT 100MG", 74563201, "100MG", "VIL", 4.5f, 'L', 0, 10, 0, "ABB", 'X', {}});
  d.push_back({"CEPHALEXIN 500MG", 93314705, "500MG", "CAP", 0.31f, 'L', 2, 250, 35, "TEV", 'P', {1, 3, 7}});
  d.push_back({"DIGOXIN 0.25MG", 81024955, "0.25MG", "TAB", 0.09f, 'L', 11, 120, 0, "GSK", 'A', {12}});
  d.push_back({"IBUPROFEN 400MG", 603402221, "400MG", "TAB", 0.04f, 'O', 5, 800, 50, "QUA", 'P', {2}});
  d.push_back({"IBUPROFEN 600MG", 603402321, "600MG", "TAB", 0.06f, 'O', 5, 600, 50, "QUA", 'P', {2}});
  // An apostrophe as second character, together with an empty strength.
  d.push_back({"O'NEILS LINIMENT", 1234500, "", "ML", 0.02f, 'O', 0, 2000, 1, "ONL", 'F', {}});
  d.push_back({"PENICILLIN VK 500MG", 93117501, "500MG", "TAB", 0.11f, 'L', 3, 400, 40, "TEV", 'P', {1, 3}});
  d.push_back({"WARFARIN 5MG", 56017270, "5MG", "TAB", 0.21f, 'L', 5, 90, 0, "BMS", 'A', {4, 9}});
  return d;
}

// Reports a failure on stderr itself, so main only has to turn false into exit code 1.
bool WriteWhole(vrd::HostPaths& paths, const char* path, const std::string& bytes) {
  const vrd::Status s = paths.ReplaceWhole(path, bytes);
  if (!s.ok()) std::cerr << "make_drugs: " << s.message() << "\n";
  return s.ok();
}

}  // namespace

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "make_drugs",
      .arguments = "DRUGS-FILE [SETTINGS-FILE]",
      .description =
          "Writes a small sample DRUGS.DAT to DRUGS-FILE: a dozen drugs over several letters, for "
          "trying the programs out and for the terminal tests. With SETTINGS-FILE it also writes a "
          "SETTINGS.DAT holding the values of a new parameter file. Existing files are replaced.",
      .settings = {},
      .manual = "make_drugs(1)",
  };
  // A value here ends the program with that exit code. Below this point argv[1] is used without a
  // further check, and argv[2] only when argc is 3.
  if (std::optional<int> end = vrd::AnswerToolCommandLine(facts, argc, argv, 1, 2, std::cout, std::cerr)) return *end;
  vrd::PosixHostPaths paths;
  if (!WriteWhole(paths, argv[1], vrd::dataset::BuildDrugFile(SampleDrugs()))) return 1;
  if (argc == 3) {
    // The date is a constant rather than the clock's, so the settings do not depend on the day the
    // tool is run.
    const vrd::Bytes b = vrd::EncodeParameterRecord(vrd::NewParameterRecord(vrd::CalendarDate{2026, 12, 22}));
    if (!WriteWhole(paths, argv[2], std::string(b.begin(), b.end()))) return 1;
  }
  return 0;
}
