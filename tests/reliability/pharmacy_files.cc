/*
 * Builds one sound set of data files in memory, keyed by bare file name, for tests to damage or
 * use as it is. Install writes a set to a host under full paths, and Snapshot reads the same names
 * back after a run for comparison.
 */
#include "tests/reliability/pharmacy_files.h"

#include "common/parameter_record.h"
#include "tests/support/test_support.h"
#include "tools/dataset/drug_file_builder.h"
#include "tools/dataset/prescription_files_builder.h"

namespace vrd::testing {

namespace {
dataset::DrugSpec Drug(const std::string& name, int32_t quantity, float cost) {
  dataset::DrugSpec d;
  d.name = name;
  d.quantity = quantity;
  d.cost = cost;
  d.strength = "250MG";
  d.unit = "CAP";
  d.labelCodes = {5, 0, 12};
  return d;
}
}  // namespace

FileSet PharmacyFiles() {
  FileSet files;
  const Bytes settings = EncodeParameterRecord(TestParameters());
  files["SETTINGS.DAT"] = std::string(settings.begin(), settings.end());
  // The order matters: tests reach AMOXICILLIN as record 28 and AMPICILLIN as 29 by fixed offsets.
  files["DRUGS.DAT"] = dataset::BuildDrugFile({Drug("AMOXICILLIN", 100, 0.125f), Drug("AMPICILLIN", 10, 2.0f),
                                               Drug("ATENOLOL", 60, 0.5f), Drug("BACLOFEN", 20, 1.0f)});
  for (const auto& [name, bytes] : dataset::SmallRxDataSet().Build()) files[name] = bytes;
  return files;
}

// SETTINGS.DAT stands outside the data directory because it is the file that names that directory.
std::string DataPathOf(const std::string& name) { return name == "SETTINGS.DAT" ? name : "C:\\VRD\\DAT\\" + name; }

void Install(ScriptedHost& host, const FileSet& files) {
  for (const auto& [name, bytes] : files) host.WriteFile(DataPathOf(name), bytes);
}

// Reads only the names in `like`; a file the program newly made does not show up.
FileSet Snapshot(ScriptedHost& host, const FileSet& like) {
  FileSet now;
  for (const auto& entry : like) now[entry.first] = host.ReadFile(DataPathOf(entry.first));
  return now;
}

}  // namespace vrd::testing
