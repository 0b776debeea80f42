/*
 * Puts prepared data files on the scripted host and opens them for the label tests, throwing when
 * an open fails so that a test does not go on without its file.
 */
#include "tests/support/rx_fixture.h"

#include <stdexcept>

namespace vrd::testing {

void InstallFiles(ScriptedHost& host, const dataset::DataFiles& files) {
  for (const auto& [name, bytes] : files) host.WriteFile(std::string(kDataDir) + name, bytes);
}

std::string DrugFileWithLabelCodes(int drugNumber, const std::array<uint8_t, 10>& codes) {
  constexpr size_t kLength = 82, kLabelCodesAt = 65;
  std::string file(kLength * size_t(drugNumber), '\0');
  // Records count from 1, so drugNumber must be at least 1. For drug 3 the first code lands at 82
  // * 2 + 65 = 229, and the ten codes end within that record.
  for (size_t i = 0; i < codes.size(); ++i) file[kLength * size_t(drugNumber - 1) + kLabelCodesAt + i] = char(codes[i]);
  return file;
}

std::unique_ptr<RecordFile> OpenData(ScriptedHost& host, const std::string& name, size_t recordLength) {
  std::unique_ptr<RecordFile> file;
  Status s = OpenRecordFile(host.files(), std::string(kDataDir) + name, OpenMode::kReadOnly, recordLength, &file);
  if (!s.ok()) throw std::runtime_error(s.message());
  return file;
}

}  // namespace vrd::testing
