// Fixtures of the checker's tests: the sample data set as bytes, a check of any set of files
// on the scripted host, and small helpers that change bytes at a record's field.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "datacheck/check_report.h"
#include "tools/dataset/prescription_files_builder.h"

namespace vrd::testing {

using dataset::DataFiles;

// A small sample set (the sample drugs, 600 prescriptions, an empty TRANFILE.DAT): built once,
// copied per test.
const DataFiles& SampleFiles();

// The files written into a host folder, made with the folders above it where they are missing.
void WriteFiles(const std::string& folder, const DataFiles& files);

// vrd-check run in-process with args: its status, and what it said on both outputs in *said.
int RunCheck(const std::vector<std::string>& args, std::string* said = nullptr);

// Checks the files as a data folder of their own (SETTINGS.DAT among them is checked too).
check::Report CheckFiles(const DataFiles& files);

// (file, record, kind) of every finding, in report order.
using Where = std::tuple<std::string, int64_t, std::string>;
std::vector<Where> Places(const check::Report& report);

// Fields of record n of a file of records of `length` bytes.
int32_t GetField32(const std::string& file, size_t length, int64_t n, size_t at);
int16_t GetField16(const std::string& file, size_t length, int64_t n, size_t at);
void PutField32(std::string& file, size_t length, int64_t n, size_t at, int32_t v);
void PutField16(std::string& file, size_t length, int64_t n, size_t at, int16_t v);
void PutFieldText(std::string& file, size_t length, int64_t n, size_t at, const std::string& text);

// The drug records of one slot's chain, in chain order (the sample's chains are sound).
std::vector<int64_t> DrugChain(const std::string& drugs, char letter, int slot);
// The PRESFILE.DAT records of one bucket's chain, in chain order.
std::vector<int64_t> RxChain(const DataFiles& files, int bucket);

}  // namespace vrd::testing
