// A scripted host with the data files of a small pharmacy, for runs of DISPLOG: a dozen drugs,
// a few patients, and whatever prescriptions a test adds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/hand_over.h"
#include "common/prescription_records.h"
#include "host/scripted_host.h"
#include "tests/support/program_run.h"
#include "tools/dataset/prescription_files_builder.h"

namespace vrd::testing {

// Drug record numbers of the fixture's DRUGS.DAT.
inline constexpr int16_t kAmoxicillin250 = 28;  // "AMOXICILLIN 250MG"
inline constexpr int16_t kAmoxicillin500 = 29;  // "AMOXICILLIN 500MG"
inline constexpr int16_t kAtenolol = 31;        // "ATENOLOL 50MG"
inline constexpr int16_t kWarfarin = 39;        // "WARFARIN 5MG"

// The 25-character name of a fixture drug.
std::string FixtureDrugName(int16_t recordNumber);

class LogFixture {
 public:
  LogFixture();

  ScriptedHost host;
  dataset::PrescriptionFilesBuilder files;

  // A prescription for a fixture drug, name and number as the drug file has them.
  PrescriptionRecord Rx(int32_t rxNumber, int16_t drug, int32_t issued, int16_t authorized = 2, int16_t current = 0,
                        int16_t patient = 1);
  int64_t Add(const PrescriptionRecord& rx) { return files.AddPrescription(rx); }

  // Writes PRESFILE.DAT, PATINDEX.DAT and PATIENTS.DAT (and the other prescription files),
  // once: a test may change them afterwards.
  void WriteFiles();
  bool written = false;
  std::string DataFile(const std::string& name) { return "C:\\VRD\\DAT\\" + name; }

  // Writes the files and runs DISPLOG with the keys on the whole-program harness, to its end.
  // A script that runs out is a failure unless allowed: then the run stops there, the screen
  // as it was.
  ProgramRun Run(const std::string& keys, bool mayRunOut = false);
  bool ranOut = false;
  bool BackAtLauncher(const Outcome& outcome) const;
  bool BackAtLauncher(const ProgramRun& run) const { return run.BackAtLauncher(); }

  // Keys that pick a drug by its first letters and its place in the list, and confirm it.
  static std::string PickDrug(const std::string& letters, int place);
};

// The printer's bytes cut into lines at CR LF, after the probe byte.
std::vector<std::string> PrintedLines(const std::string& printed);

}  // namespace vrd::testing
