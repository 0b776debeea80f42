/*
 * Builds a sample data set in memory, runs the checker over it or over a changed copy, and gives
 * tests the means to damage single fields. A test copies the sample, changes bytes through the Put
 * functions, and passes the copy to CheckFiles, or writes it to a folder and calls RunCheck.
 * Records are numbered from 1 throughout, and the chain functions follow the links stored in the
 * files to find which records to damage.
 */
#include "tests/datacheck/check_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/bytes.h"
#include "common/drug_record.h"
#include "datacheck/data_check.h"
#include "datacheck/data_set.h"
#include "datacheck/vrd_check.h"
#include "host/scripted_host.h"
#include "tools/dataset/sample_data_set.h"

namespace vrd::testing {

namespace {
constexpr const char* kFolder = "C:\\DATA\\";
}

const DataFiles& SampleFiles() {
  static const DataFiles files = [] {
    dataset::SampleSize size;
    size.prescriptions = 600;
    DataFiles files = dataset::SampleDataSet(size);
    files["TRANFILE.DAT"] = "";  // as make_dataset writes the sample set
    return files;
  }();
  return files;
}

void WriteFiles(const std::string& folder, const DataFiles& files) {
  std::filesystem::create_directories(folder);
  // Binary mode keeps the bytes as they are on every platform. Each stream is closed at the end of
  // its statement, so the files are complete on return.
  for (const auto& [name, bytes] : files) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

int RunCheck(const std::vector<std::string>& args, std::string* said) {
  std::ostringstream o, e;
  const int status = check::RunVrdCheck(args, o, e);
  // The two outputs are joined, standard output first, so their order in time is lost.
  if (said) *said = o.str() + e.str();
  return status;
}

check::Report CheckFiles(const DataFiles& files) {
  ScriptedHost host;
  for (const auto& [name, bytes] : files) host.WriteFile(kFolder + name, bytes);
  // SETTINGS.DAT is named to the check only if the caller's set has one.
  check::DataSet set(host.files(), kFolder, files.count("SETTINGS.DAT") ? std::string(kFolder) + "SETTINGS.DAT" : "",
                     "C:\\DATA");
  check::Report report;
  check::CheckDataSet(set, report);
  return report;
}

std::vector<Where> Places(const check::Report& report) {
  std::vector<Where> out;
  for (const auto& f : report.Findings()) out.emplace_back(f.file, f.record, f.kind);
  return out;
}

namespace {
// Record 3 of a file of 4-byte records starts at (3 - 1) * 4 = 8. The record must lie wholly
// inside the file.
Bytes RecordOf(const std::string& file, size_t length, int64_t n) {
  const size_t at = size_t(n - 1) * length;
  return Bytes(file.begin() + long(at), file.begin() + long(at + length));
}
// Overwrites in place, so the file keeps its size; the record must be of the file's record length.
void Store(std::string& file, size_t length, int64_t n, const Bytes& record) {
  std::copy(record.begin(), record.end(), file.begin() + long(size_t(n - 1) * length));
}
}  // namespace

int32_t GetField32(const std::string& file, size_t length, int64_t n, size_t at) {
  return GetInt32(RecordOf(file, length, n), at);
}
int16_t GetField16(const std::string& file, size_t length, int64_t n, size_t at) {
  return GetInt16(RecordOf(file, length, n), at);
}
void PutField32(std::string& file, size_t length, int64_t n, size_t at, int32_t v) {
  Bytes r = RecordOf(file, length, n);
  PutInt32(r, at, v);
  Store(file, length, n, r);
}
void PutField16(std::string& file, size_t length, int64_t n, size_t at, int16_t v) {
  Bytes r = RecordOf(file, length, n);
  PutInt16(r, at, v);
  Store(file, length, n, r);
}
void PutFieldText(std::string& file, size_t length, int64_t n, size_t at, const std::string& text) {
  Bytes r = RecordOf(file, length, n);
  // The width is that of the text itself, so a shorter text leaves the rest of the field as it
  // was.
  PutText(r, at, text.size(), text);
  Store(file, length, n, r);
}

// Slots count from 1 and take two bytes each in the letter's index record: slot 3 is at byte 4.
// Each drug record holds the next one's number in its first two bytes, and 0 ends the chain. A
// chain that loops would never end, so call this before damaging links.
std::vector<int64_t> DrugChain(const std::string& drugs, char letter, int slot) {
  std::vector<int64_t> chain;
  const int64_t index = letter - 'A' + kFirstIndexRecord;
  for (int64_t p = GetField16(drugs, kDrugRecordLength, index, size_t(2 * (slot - 1))); p != 0;
       p = GetField16(drugs, kDrugRecordLength, p, 0))
    chain.push_back(p);
  return chain;
}

std::vector<int64_t> RxChain(const DataFiles& files, int bucket) {
  std::vector<int64_t> chain;
  const std::string& pres = files.at("PRESFILE.DAT");
  // The bucket is itself the record number in RXINDEX.DAT, whose 4-byte records hold the chain
  // heads; the link to the next prescription is at byte 8 of its 256-byte record.
  for (int64_t p = GetField32(files.at("RXINDEX.DAT"), 4, bucket, 0); p != 0; p = GetField32(pres, 256, p, 8))
    chain.push_back(p);
  return chain;
}

}  // namespace vrd::testing
