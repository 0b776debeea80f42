// How long DISPLOG's prescription scan takes over a PRESFILE.DAT of 1,000,000 prescriptions
// (256 MB), against reading the same file from start to end the way `cat FILE > /dev/null`
// does. The file is built in a temporary folder and read warm, so both runs read from the
// page cache and the ratio shows what the scan adds to the reading.
//
//   displog_scan_bench [PRESCRIPTIONS]
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/parameters.h"
#include "common/prescription_records.h"
#include "common/text.h"
#include "host/scripted_host.h"
#include "usagelog/log_scan.h"
#include "usagelog/log_sort.h"

namespace vrd {
namespace {

constexpr int kDrugs = 100;  // drug numbers 28 to 127 in the file
constexpr int kPatients = 1000;
constexpr int kRuns = 3;

std::string DrugName(int drugNumber) { return PadRight("DRUG " + std::to_string(drugNumber), 25); }

// Streams the prescriptions to the file in large writes: drugs, dates and patients in turn,
// one in fifty voided.
void WritePrescriptions(const std::string& path, int count) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::exit(2);
  PrescriptionHeader header;
  header.NextFreeRecord = count + 2;
  Bytes b = EncodePrescriptionHeader(header);
  std::fwrite(b.data(), 1, b.size(), f);
  PrescriptionRecord rx;
  rx.Strength = PadRight("10MG", 8);
  rx.Mfg = "TEV";
  rx.PharmacistInitials = "JQP";
  rx.DoctorName = PadRight("DR JANE ROE", 35);
  for (int i = 0; i < count; ++i) {
    rx.RxNumber = 1000 + i;
    rx.DrugNumber = int16_t(28 + i % kDrugs);
    rx.DrugName = DrugName(rx.DrugNumber);
    rx.PatientNumber = int16_t(1 + i % kPatients);
    const int year = (90 + (i / 7) % 37) % 100;  // 1990 to 2026
    rx.IssueDate = year * 10000 + (1 + i % 12) * 100 + 1 + i % 28;
    rx.Status = i % 50 == 0 ? 'V' : ' ';
    rx.UnitsDispensed = int16_t(i % 120);
    b = EncodePrescriptionRecord(rx);
    std::fwrite(b.data(), 1, b.size(), f);
  }
  if (std::fclose(f) != 0) std::exit(2);
}

void WritePatients(ScriptedHost& host) {
  std::string index, patients;
  for (int n = 1; n <= kPatients; ++n) {
    PatientIndexRecord i;
    i.PatientRecordNumber = int16_t(n);
    Bytes b = EncodePatientIndexRecord(i);
    index.append(b.begin(), b.end());
    PatientRecord p;
    p.PatientNumber = int16_t(n);
    p.LastName = PadRight("PATIENT" + std::to_string(n), 20);
    p.FirstName = PadRight("ANNE", 15);
    b = EncodePatientRecord(p);
    patients.append(b.begin(), b.end());
  }
  host.WriteFile("C:\\VRD\\DAT\\PATINDEX.DAT", index);
  host.WriteFile("C:\\VRD\\DAT\\PATIENTS.DAT", patients);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Reads the whole file in 128 KiB reads, as cat does, and gives the seconds taken.
double SequentialRead(const std::string& path, uint64_t* bytes) {
  const auto start = std::chrono::steady_clock::now();
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) std::exit(2);
  std::vector<char> buffer(128 * 1024);
  *bytes = 0;
  ssize_t n;
  while ((n = read(fd, buffer.data(), buffer.size())) > 0) *bytes += uint64_t(n);
  close(fd);
  return Seconds(std::chrono::steady_clock::now() - start);
}

int Run(int count) {
  ScriptedHost host;
  Program p(host);
  p.parameters = NewParameterRecord(CalendarDate{2026, 12, 22});
  p.colors = ColorsOf(p.parameters);
  p.catalogue = BuildCatalogue(p.parameters, true);
  const std::string presFile = host.driveC() + "/VRD/DAT/PRESFILE.DAT";
  WritePatients(host);
  std::printf("building %d prescriptions ...\n", count);
  WritePrescriptions(presFile, count);

  // Two drugs of the hundred over 2010 to 2026: about 9,000 matches.
  SelectedDrugList list;
  list.entries.push_back(SelectedDrug{40, DrugName(40), 0});
  if (std::getenv("BENCH_NO_MATCH")) list.entries[0].DrugNumber = 1;  // the pass alone
  list.entries.push_back(SelectedDrug{77, DrugName(77), 0});
  if (std::getenv("BENCH_NO_MATCH")) list.entries[1].DrugNumber = 2;
  const LogDateRange range{100101, 261222, "01-01-10", "12-22-26"};

  uint64_t bytes = 0;
  SequentialRead(presFile, &bytes);  // warm the page cache
  double bestRead = 1e9, bestScan = 1e9;
  int matches = 0;
  for (int run = 0; run < kRuns; ++run) {
    bestRead = std::min(bestRead, SequentialRead(presFile, &bytes));
    for (SelectedDrug& d : list.entries) d.RxFound = 0;
    const auto start = std::chrono::steady_clock::now();
    const ScanResult result = ScanPrescriptions(p, list, range);
    bestScan = std::min(bestScan, Seconds(std::chrono::steady_clock::now() - start));
    if (result.failed) {
      std::fprintf(stderr, "scan failed: %s %s\n", result.problem.what.c_str(), result.problem.why.message().c_str());
      return 1;
    }
    matches = result.matchCount;
    host.files().Delete(kUnsortedFileName).Ignore();  // the next run makes it afresh
  }
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  std::printf("file: %llu bytes, %d prescriptions, %d matches\n", (unsigned long long)bytes, count, matches);
  std::printf("sequential read (128 KiB reads, best of %d): %.3f s\n", kRuns, bestRead);
  std::printf("scan (best of %d):                           %.3f s\n", kRuns, bestScan);
  std::printf("scan / read: %.2f (limit 2.00)\n", bestScan / bestRead);
  std::printf("peak resident memory: %ld KiB\n", usage.ru_maxrss);
  return 0;
}

}  // namespace
}  // namespace vrd

int main(int argc, char** argv) { return vrd::Run(argc > 1 ? std::atoi(argv[1]) : 1000000); }
