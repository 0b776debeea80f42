// Writes a small data set for trying RXCOPY by hand or from a script:
//   rx_sample_files CURRENT_DIRECTORY DRIVE_C_FOLDER
// SETTINGS.DAT goes into the current directory (data in C:\VRD\DAT\, programs in C:\VRD\, two
// condensed labels), the data files into DRIVE_C_FOLDER/VRD/DAT. R/X 12345 is on file.
#include <cstdio>
#include <fstream>

#include "common/parameter_record.h"
#include "tests/support/rx_fixture.h"
#include "tools/dataset/prescription_files_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CURRENT_DIRECTORY DRIVE_C_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string cwd = argv[1], dataFolder = std::string(argv[2]) + "/VRD/DAT";
  vrd::ParameterRecord parameters = vrd::NewParameterRecord(vrd::CalendarDate{2026, 12, 22});
  parameters.LabelCount = 2;
  parameters.CondensedLabels = 'Y';
  const vrd::Bytes record = vrd::EncodeParameterRecord(parameters);
  const std::string settings(record.begin(), record.end());
  std::ofstream(cwd + "/SETTINGS.DAT", std::ios::binary).write(settings.data(), std::streamsize(settings.size()));
  vrd::Status s = vrd::dataset::SmallRxDataSet().WriteTo(dataFolder);
  const std::string drugs = vrd::testing::DrugFileWithLabelCodes(28, {5, 0, 12, 0, 0, 0, 0, 0, 0, 0});
  std::ofstream(dataFolder + "/DRUGS.DAT", std::ios::binary).write(drugs.data(), std::streamsize(drugs.size()));
  if (!s.ok()) {
    std::fprintf(stderr, "%s\n", s.message().c_str());
    return 1;
  }
  return 0;
}
