// Writes a small set of files for running the built DISPLOG by hand or from the terminal
// test: SETTINGS.DAT in the current-directory folder, and DRUGS.DAT with the prescription
// files in the data directory C:\VRD\DAT\ of the drive-C folder.
//   displog_sample_files DRIVE-C-FOLDER CURRENT-FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>

#include "common/parameter_record.h"
#include "common/text.h"
#include "tools/dataset/drug_file_builder.h"
#include "tools/dataset/prescription_files_builder.h"

namespace {

// Replaces whatever the path held, making missing parent folders first. A failed open leaves the
// stream in a failed state, so it too comes back as false.
bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps bytes that look like line ends from being translated, which would shift the
  // data after them.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

// Starts from the sample record for the number and overrides what the log selects, sorts or prints
// by. The issue date is YYMMDD held as a number, so 50105 is 01-05-05 with its leading zero gone.
vrd::PrescriptionRecord Rx(int32_t number, int16_t drug, const char* name, int32_t issued, int16_t current,
                           int16_t patient) {
  vrd::PrescriptionRecord rx = vrd::dataset::SamplePrescription(number);
  rx.DrugNumber = drug;
  rx.DrugName = vrd::PadRight(name, 25);
  rx.IssueDate = issued;
  rx.AuthorizedRefills = 2;
  rx.CurrentRefill = current;
  rx.PatientNumber = patient;
  rx.UnitsDispensed = 30;
  return rx;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: displog_sample_files DRIVE-C-FOLDER CURRENT-FOLDER\n";
    return 2;
  }
  const std::filesystem::path driveC = argv[1], cwd = argv[2];

  vrd::ParameterRecord parameters = vrd::NewParameterRecord(vrd::CalendarDate{2026, 12, 22});
  const vrd::Bytes p = vrd::EncodeParameterRecord(parameters);

  std::vector<vrd::dataset::DrugSpec> drugs;
  // Keep this order in step with the drug numbers used below: 28 is the first name, 30 the third,
  // 31 the fourth.
  for (const char* name : {"AMOXICILLIN 250MG", "AMOXICILLIN 500MG", "ATENOLOL 50MG", "WARFARIN 5MG"}) {
    vrd::dataset::DrugSpec d;
    d.name = name;
    d.strength = "10MG";
    d.unit = "TAB";
    d.mfg = "TEV";
    drugs.push_back(d);
  }

  vrd::dataset::PrescriptionFilesBuilder files;
  files.AddPatient(1, "SMITH", "MARY");
  files.AddPatient(2, "O'BRIEN", "JOHN");
  // Added out of order on purpose of sorting: a log of amoxicillin 250MG and warfarin over all
  // these dates runs 5, 99, 100 refill 0, 100 refill 1. The voided 101 stays out, and 102 belongs
  // to a drug not picked.
  files.AddPrescription(Rx(100, 28, "AMOXICILLIN 250MG", 991215, 1, 1));
  files.AddPrescription(Rx(99, 31, "WARFARIN 5MG", 200101, 0, 2));
  files.AddPrescription(Rx(100, 28, "AMOXICILLIN 250MG", 990101, 0, 1));
  files.AddVoided(Rx(101, 28, "AMOXICILLIN 250MG", 100101, 0, 2));
  files.AddPrescription(Rx(102, 30, "ATENOLOL 50MG", 100101, 0, 2));
  files.AddPrescription(Rx(5, 28, "AMOXICILLIN 250MG", 50105, 0, 2));

  const std::filesystem::path data = driveC / "VRD" / "DAT";
  // The first failure skips the remaining writes. Writing DRUGS.DAT also makes the data folder
  // before WriteTo is given it.
  if (!WriteBytes(cwd / "SETTINGS.DAT", std::string(p.begin(), p.end())) ||
      !WriteBytes(data / "DRUGS.DAT", vrd::dataset::BuildDrugFile(drugs)) || !files.WriteTo(data.string()).ok()) {
    std::cerr << "displog_sample_files: cannot write the files\n";
    return 1;
  }
  return 0;
}
