// make_dataset FOLDER [PRESCRIPTIONS]: writes a whole, valid set of the suite's data files
// from the sample data into FOLDER (created when absent): DRUGS.DAT, RXINDEX.DAT,
// PRESFILE.DAT, PATINDEX.DAT, PATIENTS.DAT, DOCTORS.DAT, SIGDESC.DAT, SIGEXT.DAT, LABEL.DAT,
// and an empty TRANFILE.DAT. Existing files of those names are replaced.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "common/command_line.h"
#include "host/host_paths.h"
#include "tools/dataset/sample_data_set.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "make_dataset",
      .arguments = "FOLDER [PRESCRIPTIONS]",
      .description =
          "Writes a whole, valid set of the suite's data files from the sample data into FOLDER "
          "(created when absent): DRUGS.DAT, RXINDEX.DAT, PRESFILE.DAT, PATINDEX.DAT, PATIENTS.DAT, "
          "DOCTORS.DAT, SIGDESC.DAT, SIGEXT.DAT, LABEL.DAT and an empty TRANFILE.DAT, with "
          "PRESCRIPTIONS prescriptions (5000 when not given). Existing files of those names are "
          "replaced.",
      .settings = {},
      .manual = "make_dataset(1)",
  };
  if (std::optional<int> end = vrd::AnswerToolCommandLine(facts, argc, argv, 1, 2, std::cout, std::cerr)) return *end;
  vrd::dataset::SampleSize size;
  if (argc == 3) {
    // A count that is not a plain number is refused rather than read as 0 or as its leading digits.
    char* end = nullptr;
    const long count = std::strtol(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || count < 1 || count > 10'000'000) {
      std::cerr << "make_dataset: PRESCRIPTIONS must be a number from 1 to 10000000, not '" << argv[2] << "'\n";
      return 2;
    }
    size.prescriptions = int(count);
  }
  vrd::dataset::DataFiles files = vrd::dataset::SampleDataSet(size);
  files["TRANFILE.DAT"] = "";
  vrd::PosixHostPaths paths;
  vrd::Status s = paths.MakeFolders(argv[1]);
  for (auto it = files.begin(); s.ok() && it != files.end(); ++it) s = paths.ReplaceWhole(std::string(argv[1]) + "/" + it->first, it->second);
  if (!s.ok()) {
    std::cerr << "make_dataset: " << s.message() << "\n";
    return 1;
  }
  std::cout << "wrote " << files.size() << " files to " << argv[1] << " (" << vrd::dataset::SampleDrugCount()
            << " drugs, " << size.prescriptions << " prescriptions)\n";
  return 0;
}
