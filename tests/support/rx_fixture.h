// Fixtures of the label tests: data files put into the scripted host's data directory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/scripted_host.h"
#include "tools/dataset/prescription_files_builder.h"

namespace vrd::testing {

inline constexpr const char* kDataDir = "C:\\VRD\\DAT\\";

// Writes every file into C:\VRD\DAT\.
void InstallFiles(ScriptedHost& host, const dataset::DataFiles& files);

// A DRUGS.DAT of zero records up to drugNumber, that record holding these label codes.
std::string DrugFileWithLabelCodes(int drugNumber, const std::array<uint8_t, 10>& codes);

// Opens a data file of the fixture for reading.
std::unique_ptr<RecordFile> OpenData(ScriptedHost& host, const std::string& name, size_t recordLength);

}  // namespace vrd::testing
