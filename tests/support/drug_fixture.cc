/*
 * Supplies drug specs for tests, puts a drug file's bytes and the test parameters on a scripted
 * host, and reads or alters single records in such bytes. StockerRun keeps the starting bytes, the
 * faults and the keys gathered so far, and replays them on a new host at each Keys call, so its
 * host and screens belong to the latest call alone.
 */
#include "tests/support/drug_fixture.h"

#include <cstdio>

#include "common/bytes.h"
#include "common/drug_record.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"

namespace vrd::testing {

dataset::DrugSpec Drug(const std::string& name, int32_t quantity, float cost, char markUpType) {
  dataset::DrugSpec d;
  d.name = name;
  d.ndc = 12345678;
  d.strength = "10MG";
  d.unit = "TAB";
  d.cost = cost;
  d.drugClass = 'L';
  d.refills = 3;
  d.quantity = quantity;
  d.markUp = 25;
  d.mfg = "ACM";
  d.markUpType = markUpType;
  d.labelCodes = {4, 0, 17, 255, 0, 0, 0, 0, 0, 9};
  return d;
}

std::vector<dataset::DrugSpec> NumberedDrugs(const std::string& prefix, int count) {
  std::vector<dataset::DrugSpec> drugs;
  for (int i = 1; i <= count; ++i) {
    char suffix[16];
    // Leading zeros keep name order equal to number order up to 999: 2 gives " 002", which sorts
    // before " 010".
    std::snprintf(suffix, sizeof suffix, " %03d", i);
    drugs.push_back(Drug(prefix + suffix));
  }
  return drugs;
}

void InstallDrugFile(ScriptedHost& host, const std::string& fileBytes) {
  InstallParameters(host, TestParameters());
  host.WriteFile(kDrugsPath, fileBytes);
}

std::unique_ptr<RecordFile> OpenDrugs(ScriptedHost& host) {
  std::unique_ptr<RecordFile> f;
  Status s = OpenRecordFile(host.files(), kDrugsPath, OpenMode::kReadWriteExisting, kDrugRecordLength, &f);
  if (!s.ok()) throw std::runtime_error(s.message());
  return f;
}

std::string RecordBytes(const std::string& file, int n) {
  return file.substr(dataset::RecordOffset(n), kDrugRecordLength);
}

void PutInt16At(std::string& file, int n, size_t offset, int16_t value) {
  const size_t at = dataset::RecordOffset(n, offset);
  // Low byte first: 300 is 0x012C, so 2C goes in before 01, and -2 goes in as FE FF.
  file[at] = char(uint16_t(value) & 0xff);
  file[at + 1] = char(uint16_t(value) >> 8);
}

std::optional<Outcome> StockerRun::Keys(const std::string& more) {
  keys_ += more;
  host_ = std::make_unique<ScriptedHost>();
  InstallDrugFile(*host_, file_);
  for (const FileFault& f : faults_) host_->AddFault(f);
  run_.emplace(ProgramToRun::kStocker, *host_, keys_);
  return run_->outcome();
}

}  // namespace vrd::testing
