// make_dataset FOLDER [PRESCRIPTIONS]: writes a whole, valid set of the suite's data files
// from the sample data into FOLDER (created when absent): DRUGS.DAT, RXINDEX.DAT,
// PRESFILE.DAT, PATINDEX.DAT, PATIENTS.DAT, DOCTORS.DAT, SIGDESC.DAT, SIGEXT.DAT, LABEL.DAT,
// and an empty TRANFILE.DAT. Existing files of those names are replaced.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/dataset/sample_data_set.h"

int main(int argc, char** argv) {
  // An option such as --help is never taken for a file name to write.
  if ((argc < 2 || argc > 3) || argv[1][0] == '-') {
    std::cerr << "usage: make_dataset FOLDER [PRESCRIPTIONS]\n";
    return 2;
  }
  vrd::dataset::SampleSize size;
  if (argc == 3) size.prescriptions = std::atoi(argv[2]);
  vrd::dataset::DataFiles files = vrd::dataset::SampleDataSet(size);
  files["TRANFILE.DAT"] = "";
  std::filesystem::create_directories(argv[1]);
  for (const auto& [name, bytes] : files) {
    const std::string path = std::string(argv[1]) + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
      std::cerr << "make_dataset: cannot write " << path << "\n";
      return 1;
    }
  }
  std::cout << "wrote " << files.size() << " files to " << argv[1] << " (" << vrd::dataset::SampleDrugCount()
            << " drugs, " << size.prescriptions << " prescriptions)\n";
  return 0;
}
