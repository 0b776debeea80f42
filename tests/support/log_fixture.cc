/*
 * Sets up a scripted host with parameters and drugs at construction, while patients and
 * prescriptions gather in a builder until the first run writes them out. Later runs share the same
 * host and files, so what one run changes the next one finds. Each run records whether its keys
 * ran out, and the launcher check on an outcome relies on that flag.
 */
#include "tests/support/log_fixture.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "common/text.h"
#include "tests/support/test_support.h"
#include "tools/dataset/drug_file_builder.h"

namespace vrd::testing {

namespace {

// Position sets the record number: the first name is record 28 and the fourth, ATENOLOL, is 31.
// Inserting or moving a name shifts the numbers the tests' constants stand for.
std::vector<dataset::DrugSpec> FixtureDrugs() {
  std::vector<dataset::DrugSpec> d;
  for (const char* name : {"AMOXICILLIN 250MG", "AMOXICILLIN 500MG", "AMPICILLIN 250MG", "ATENOLOL 50MG",
                           "CEPHALEXIN 500MG", "DIGOXIN 0.25MG", "IBUPROFEN 400MG", "IBUPROFEN 600MG",
                           "PENICILLIN VK 500MG", "PREDNISONE 10MG", "PROPRANOLOL 40MG", "WARFARIN 5MG"}) {
    dataset::DrugSpec s;
    s.name = name;
    s.strength = "10MG";
    s.unit = "TAB";
    s.mfg = "TEV";
    d.push_back(s);
  }
  return d;
}

}  // namespace

std::string FixtureDrugName(int16_t recordNumber) {
  // at() throws for a record outside the list; a number below the first turns into a huge index
  // and throws too.
  return PadRight(FixtureDrugs().at(size_t(recordNumber - kFirstDrugRecord)).name, 25);
}

LogFixture::LogFixture() {
  InstallParameters(host, TestParameters());
  host.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", dataset::BuildDrugFile(FixtureDrugs()));
  files.AddPatient(1, "SMITH", "MARY");
  files.AddPatient(2, "O'BRIEN", "JOHN");
  files.AddPatient(3, "LOPEZ", "ANA MARIA");
  files.SetPatientIndex(4, 0);  // a patient number whose index entry holds 0
}

PrescriptionRecord LogFixture::Rx(int32_t rxNumber, int16_t drug, int32_t issued, int16_t authorized, int16_t current,
                                  int16_t patient) {
  PrescriptionRecord rx = dataset::SamplePrescription(rxNumber);
  rx.DrugNumber = drug;
  rx.DrugName = FixtureDrugName(drug);
  rx.IssueDate = issued;
  rx.AuthorizedRefills = authorized;
  rx.CurrentRefill = current;
  rx.PatientNumber = patient;
  rx.Strength = PadRight("10MG", 8);
  rx.Mfg = "TEV";
  // The remainder keeps the value within int16_t: prescription 104711 gets 711 units.
  rx.UnitsDispensed = int16_t(rxNumber % 1000);
  rx.PharmacistInitials = "JQP";
  rx.DoctorName = PadRight("  DR JANE ROE", 35);
  return rx;
}

void LogFixture::WriteFiles() {
  // Prescriptions added after the first call stay in the builder and do not reach the host's
  // files.
  if (written) return;
  written = true;
  Status s = files.WriteTo(host.driveC() + "/VRD/DAT");
  if (!s.ok()) throw std::runtime_error(s.message());
}

ProgramRun LogFixture::Run(const std::string& keys, bool mayRunOut) {
  WriteFiles();
  ProgramRun run(ProgramToRun::kDispLog, host, keys);
  ranOut = run.ranOut();
  if (ranOut && !mayRunOut) ADD_FAILURE() << "the key script ran out; the screen was:\n" << run.last().Dump();
  return run;
}

bool LogFixture::BackAtLauncher(const Outcome& outcome) const {
  return !ranOut && outcome.kind == Outcome::Kind::kHandOver && outcome.programPath == "C:\\VRD\\LAUNCHER";
}

std::string LogFixture::PickDrug(const std::string& letters, int place) {
  return letters + "{Enter}" + std::to_string(place) + "{Enter}{Enter}";
}

std::vector<std::string> PrintedLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::string text = printed;
  if (!text.empty() && text[0] == '\0') text.erase(0, 1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      // Text after the last CR LF still counts as a line, marked so that a comparison shows it:
      // "A\r\n\r\nB" gives "A", "" and "B<no line end>". A final CR LF adds no empty line.
      lines.push_back(text.substr(start) + "<no line end>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace vrd::testing
